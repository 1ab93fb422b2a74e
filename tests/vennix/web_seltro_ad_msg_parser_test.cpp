// Reading the recommendation list: the JSON form and the HTML page of anchors.
#include "vennix/web/seltro_ad_msg_parser.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "vennix/web/publisher_host.h"

namespace vennix {
namespace {

// Feeds literal texts to the two static parsers and compares the items they return. The JSON tests
// run without an engine. The HTML tests need one, because the pages name their pictures by path
// and the parser puts the address held by PublisherHost in front. An anchor that lacks a link or a
// picture is dropped without an error, while a JSON object of the wrong shape throws.
TEST(SeltroAdMsgParserJson, ReadsObjectsAndGivesDefaultsForAnythingElse) {
  WebAdInfo info = SeltroAdMsgParser::ParseJson(
      R"({"Items":[{"Link":"https://a","Image":"https://h/a.png"},{"Link":"b","Image":"c"}]})");
  ASSERT_EQ(info.Items.size(), 2u);
  EXPECT_EQ(info.Items[1].Link, "b");
  EXPECT_EQ(info.Items[1].Image, "c");

  // The third text would be a good list without its leading space. With the space it must give the
  // same defaults as an array or null.
  for (const char* text : {"", "[{\"Link\":\"x\"}]", " {\"Items\":[{\"Link\":\"x\"}]}", "null"}) {
    SCOPED_TRACE(text);
    WebAdInfo empty = SeltroAdMsgParser::ParseJson(text);
    EXPECT_TRUE(empty.Items.empty());
    EXPECT_EQ(empty.cfg_show_rate, "0");
    EXPECT_TRUE(empty.fcm);
  }
}

TEST(SeltroAdMsgParserJson, ObjectsThatAreNoListThrow) {
  // The two failures have unrelated types: well-formed JSON with a wrong member gives
  // std::runtime_error, broken JSON gives the library's own exception. A caller that catches only
  // one of them lets the other through.
  EXPECT_THROW(SeltroAdMsgParser::ParseJson(R"({"Items":5})"), std::runtime_error);
  EXPECT_THROW(SeltroAdMsgParser::ParseJson("{Items}"), nlohmann::json::exception);
}

class SeltroAdMsgParserHtml : public testsupport::EngineTest {};

TEST_F(SeltroAdMsgParserHtml, OneItemPerAnchorWithBothAddresses) {
  engine.service<PublisherHost>().set_url("https://pub.example");
  // Five anchors, of which two count. The last three fail in turn on an empty href, a missing img
  // and an empty src. The first two differ in quotes, letter case, line breaks and the closing
  // slash of the img.
  std::string page =
      "<html><body>\r\n"
      "<a href=\"https://store/one\">\r\n<img src=\"/p/one.png\"></a>\n"
      "<A class=\"x\" HREF='market://two'><img alt=\"\" src='/p/two.png' /></A>"
      "<a href=\"\"><img src=\"/p/nolink.png\"></a>"
      "<a href=\"https://store/nopic\">text only</a>"
      "<a href=\"https://store/emptypic\"><img src=\"\"></a>"
      "</body></html>";
  WebAdInfo info = SeltroAdMsgParser::ParseHtml(engine, page);
  ASSERT_EQ(info.Items.size(), 2u);
  EXPECT_EQ(info.Items[0].Link, "https://store/one");
  EXPECT_EQ(info.Items[0].Image, "https://pub.example/p/one.png");
  EXPECT_EQ(info.Items[1].Link, "market://two");
  EXPECT_EQ(info.Items[1].Image, "https://pub.example/p/two.png");
}

// The anchors are found by a scan without recursion: the same items as the anchor, href and src
// patterns describe, for pages of any length.
TEST_F(SeltroAdMsgParserHtml, FindsWhatThePatternsDescribeOnPagesOfAnyLength) {
  engine.service<PublisherHost>().set_url("https://h");
  using Items = std::vector<std::pair<std::string, std::string>>;
  // Long enough to exhaust the stack of a matcher that recurses once per character.
  const std::string long_text(300000, 'x');
  struct Case {
    const char* what;
    std::string page;
    Items items;
  };
  // Either quote character ends a value, whichever one opened it, but it must come before the
  // tag's closing bracket. A name counts only with an equals sign and a quoted value, so hrefx and
  // the unquoted src are passed over and L1 with /q is the result.
  const std::vector<Case> cases = {
      {"one long anchor",
       "<a href=\"L\">" + long_text + "<img src=\"/p.png\"></a>",
       {{"L", "https://h/p.png"}}},
      {"one long open tag",
       "<a " + long_text + " href='L'><img src='/p.png'></a>",
       {{"L", "https://h/p.png"}}},
      {"a long link",
       "<a href=\"" + long_text + "\"><img src=\"/p\"></a>",
       {{long_text, "https://h/p"}}},
      {"many anchors, the last without its end",
       [&] {
         std::string page;
         for (int i = 0; i < 20000; ++i) page += "<a href='L'><img src='/p'></a>";
         // The open anchor at the end adds no item and must not disturb the 20000 before it.
         return page + "<a href='x'>" + long_text;
       }(),
       Items(20000, {"L", "https://h/p"})},
      {"unterminated quote", "<a href=\"" + long_text + "><img src=\"/p\"></a>", {}},
      {"no space after <a", "<ahref='L'><img src='/p'></a>", {}},
      {"a tab after <a, spaces around =, mixed quotes",
       "<a\thref = \"L'><img SRC\t=\t'/p\"></A>",
       {{"L", "https://h/p"}}},
      {"content ends at the first end tag", "<a href='L'>text</a><img src='/p'></a>", {}},
      {"first href that has a value wins",
       "<a hrefx href=\"L1\" href=\"L2\"><img src=/p src=\"/q\"></a>",
       {{"L1", "https://h/q"}}},
      {"an href without a closing quote in its tag", "<a href='L><img src='/p'></a>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WebAdInfo info = SeltroAdMsgParser::ParseHtml(engine, c.page);
    Items got;
    for (const AdItem& item : info.Items) got.emplace_back(item.Link, item.Image);
    // EXPECT_EQ would print the differing elements, among them a link of 300000 characters. The
    // count is enough to tell what went wrong.
    EXPECT_TRUE(got == c.items) << got.size() << " items";
  }
}

}  // namespace
}  // namespace vennix
