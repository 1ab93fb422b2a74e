// Reading the recommendation list: the JSON form and the HTML page of anchors.
#include "vennix/web/seltro_ad_msg_parser.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tests/support/engine_fixture.h"
#include "vennix/web/publisher_host.h"

namespace vennix {
namespace {

TEST(SeltroAdMsgParserJson, ReadsObjectsAndGivesDefaultsForAnythingElse) {
  WebAdInfo info = SeltroAdMsgParser::ParseJson(
      R"({"Items":[{"Link":"https://a","Image":"https://h/a.png"},{"Link":"b","Image":"c"}]})");
  ASSERT_EQ(info.Items.size(), 2u);
  EXPECT_EQ(info.Items[1].Link, "b");
  EXPECT_EQ(info.Items[1].Image, "c");

  for (const char* text : {"", "[{\"Link\":\"x\"}]", " {\"Items\":[{\"Link\":\"x\"}]}", "null"}) {
    SCOPED_TRACE(text);
    WebAdInfo empty = SeltroAdMsgParser::ParseJson(text);
    EXPECT_TRUE(empty.Items.empty());
    EXPECT_EQ(empty.cfg_show_rate, "0");
    EXPECT_TRUE(empty.fcm);
  }
}

TEST(SeltroAdMsgParserJson, ObjectsThatAreNoListThrow) {
  EXPECT_THROW(SeltroAdMsgParser::ParseJson(R"({"Items":5})"), std::runtime_error);
  EXPECT_THROW(SeltroAdMsgParser::ParseJson("{Items}"), nlohmann::json::exception);
}

class SeltroAdMsgParserHtml : public testsupport::EngineTest {};

TEST_F(SeltroAdMsgParserHtml, OneItemPerAnchorWithBothAddresses) {
  engine.service<PublisherHost>().set_url("https://pub.example");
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

}  // namespace
}  // namespace vennix
