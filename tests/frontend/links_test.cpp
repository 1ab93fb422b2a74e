// Links, the contact mail, sharing and the review hook: what reaches the Android side's
// recorders, what may open in the system browser, and the fades of the utility behaviour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/paths.h"
#include "engine/bridge/runtime_info.h"
#include "engine/core/screen_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "frontend/ui/line_shere.h"
#include "frontend/ui/my_fade.h"
#include "frontend/ui/review_manager.h"
#include "frontend/ui/sns.h"
#include "frontend/ui/url_opener.h"
#include "frontend/ui/utilitie.h"
#include "platform/android_side.h"
#include "runtime/data/main_controller.h"
#include "tests/frontend/fake_director.h"
#include "tests/support/engine_fixture.h"
#include "vennix/web/publisher_host.h"

namespace {

using game::MainController;
using game::Utilitie;

// Each test gets its own engine with an Android side installed in it. Links and shares are
// recorded in `side->links` and `side->shares`, which the tests compare with what `Utilitie`,
// `UrlOpener` and the buttons were asked to do.
class LinksTest : public testsupport::EngineTest {
 protected:
  LinksTest() {
    // Data, assets and files are separate directories under `temp`, so a file that turns up in
    // data must have been put there by the code under test.
    engine.service<eng::Paths>().set_data_dir(temp.path() / "data");
    engine.service<eng::Paths>().set_streaming_assets_dir(temp.path() / "assets");
    platform::AndroidSettings settings;
    settings.files_dir = temp.path() / "files";
    side = &platform::install(engine, settings);
  }
  platform::AndroidSide* side;
};

TEST_F(LinksTest, PagesGoToTheLinkOpener) {
  Utilitie::sns_open(engine, "line");
  Utilitie::sns_open(engine, "twitter");
  Utilitie::sns_open(engine, "facebook");
  Utilitie::store_open(engine);
  engine.service<vennix::PublisherHost>().set_url("https://publisher.example");
  Utilitie::privacy_open(engine);
  // Comparing the whole vector checks the order and that each call recorded exactly one entry.
  // "facebook" has no page here, yet still leaves an empty string rather than being skipped.
  EXPECT_EQ(side->links,
            (std::vector<std::string>{MainController::LINE_URL, MainController::TWITTER_URL, "",
                                      MainController::ANDROID_STORE_URL,
                                      "https://publisher.example/PrivacyPolicy.html"}));
}

TEST_F(LinksTest, ContactMailCarriesTheEscapedSubjectAndBody) {
  // The language has to be set before the mail opens, because its name is written into the body.
  engine.service<eng::RuntimeInfo>().set_system_language(eng::SystemLanguage::kEnglish);
  Utilitie::OpenMailer(engine);
  ASSERT_EQ(side->links.size(), 1u);
  const std::string& mail = side->links[0];
  std::string expected_start =
      std::string("mailto:") + MainController::MAIL_ADDRESS +
      "?subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&body=";
  EXPECT_EQ(mail.substr(0, expected_start.size()), expected_start);
  // A raw space anywhere would mean that some part of the address missed the escaping.
  EXPECT_EQ(mail.find(' '), std::string::npos);
  EXPECT_NE(mail.find("%0A%0A---------"), std::string::npos);
  // In the body `%20` is a space, `%3A` a colon and `%0A` a line end, so these checks pin the
  // padding after the label as well as the value.
  EXPECT_NE(mail.find("OS%20%20%20%20%20%20%20%3A%20Android%0A"), std::string::npos);
  EXPECT_NE(mail.find("version%20%20%20%20%20%20%3A%201.0.2%0A"), std::string::npos);
  EXPECT_NE(mail.find("Language%20%3A%20English%0A"), std::string::npos);
  engine.service<eng::RuntimeInfo>().set_system_language(eng::SystemLanguage::kJapanese);
  // The address is built anew on each call, so the changed language shows without a new engine.
  EXPECT_NE(Utilitie::MailAddress(engine).find("Language%20%3A%20Japanese"), std::string::npos);
}

TEST_F(LinksTest, OnlyCleanHttpAndHttpsAddressesReachTheSystemBrowser) {
  std::vector<std::string> launched;
  auto& opener = engine.service<game::UrlOpener>();
  // The launcher is replaced by one that only notes the address, so no real browser starts.
  opener.set_launcher([&](const std::string& url) {
    launched.push_back(url);
    return true;
  });
  opener.open("https://example.org/a");  // browser switched off: recorded only
  opener.set_system_browser(true);
  // The first two entries must pass, the second because the scheme is matched without regard to
  // case. The rest fail for another scheme, a raw space, a line break, a missing host or an empty
  // string.
  for (const char* url : {"https://example.org/page?x=1", "HTTP://example.org", "mailto:a@b.c",
                          "file:///etc/passwd", "javascript:alert(1)", "https://exa mple.org",
                          "https://example.org/\n--x", "http://", ""}) {
    opener.open(url);
  }
  EXPECT_EQ(launched,
            (std::vector<std::string>{"https://example.org/page?x=1", "HTTP://example.org"}));
  // One address opened before the switch plus the nine of the loop make ten; the filter decides
  // only about the browser.
  EXPECT_EQ(side->links.size(), 10u);  // every address still goes to the Android side
}

TEST_F(LinksTest, AndroidShareCopiesTheIconAndSharesTheTextWithTheStoreLink) {
  std::filesystem::create_directories(temp.path() / "assets");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the share reads it.
  std::ofstream(temp.path() / "assets" / "icon.png", std::ios::binary) << "PNGDATA";
  Utilitie& utilitie = Utilitie::Instance(engine);
  utilitie.Android_sns_Send();
  // The Android share does not finish inside the call; it needs the frames that follow.
  EXPECT_TRUE(side->shares.empty());
  frames(2);
  ASSERT_EQ(side->shares.size(), 1u);
  EXPECT_EQ(side->shares[0].text,
            std::string(MainController::SNSMESSAGE) + MainController::ANDROID_STORE_URL);
  std::filesystem::path written = temp.path() / "data" / "icon.png";
  EXPECT_EQ(side->shares[0].image_path, written.string());
  std::ifstream in(written, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "PNGDATA");

  // The iOS variant records its share within the call, with no frame in between, and differs in
  // the store link.
  utilitie.iOS_sns_Send();
  ASSERT_EQ(side->shares.size(), 2u);
  EXPECT_EQ(side->shares[1].text,
            std::string(MainController::SNSMESSAGE) + MainController::iOS_STORE_URL);
}

TEST_F(LinksTest, SnsButtonAndMessengerWindow) {
  eng::SceneObject& sns_object = engine.create_object("Sns");
  auto& sns_button = sns_object.add_component<eng::Button>();
  auto& sns = sns_object.add_component<game::Sns>();
  sns.snstype = "twitter";
  sns.isOpen = true;

  eng::SceneObject& window = engine.create_object("LineWindow");
  auto& window_button = window.add_component<eng::Button>();
  // The close button is not handed to `LineShere`, which has to find it in the window, so the
  // child must exist before the first frame.
  auto& close = engine.create_object("Close", &window).add_component<eng::Button>();
  window.add_component<game::LineShere>();
  frame();

  // The clicks come after a frame so that both components have had the chance to attach to their
  // buttons.
  fronttest::click(sns_button);
  fronttest::click(window_button);
  EXPECT_EQ(side->links,
            (std::vector<std::string>{MainController::TWITTER_URL, MainController::LINE_URL}));
  fronttest::click(close);
  EXPECT_FALSE(window.active_self());
}

TEST_F(LinksTest, FadesNeedAnImageAndASecondUtilitieDestroysItself) {
  eng::SceneObject& bare = engine.create_object("bare");
  Utilitie::FadeOut(bare, true);
  EXPECT_TRUE(logged("Fadeout imageがついていない為FadeOutできませんでした。"));
  Utilitie::FadeIn(bare);
  EXPECT_TRUE(logged("Fadein imageがついていない為FadeInできませんでした。"));
  // Without an image both calls stop at the log line and leave no fader behind.
  EXPECT_EQ(bare.get_component<game::myFade>(), nullptr);

  eng::SceneObject& picture = engine.create_object("picture");
  picture.add_component<eng::Image>();
  Utilitie::FadeOut(picture, true);
  game::myFade* fade = picture.get_component<game::myFade>();
  ASSERT_NE(fade, nullptr);
  // The `true` passed to `FadeOut` arrives as `isFinishDestroy`. No frame has run yet, so the
  // fields still hold what the call set.
  EXPECT_TRUE(fade->isFadeOut && fade->isFinishDestroy);
  EXPECT_FLOAT_EQ(fade->speed, 0.01f);

  Utilitie& first = Utilitie::Instance(engine);
  // An `eng::Ref` is used because the object is expected to die, and `alive()` can still be asked
  // afterwards.
  eng::Ref<eng::SceneObject> later(engine.create_object("LaterScene"));
  later->add_component<Utilitie>();
  frame();
  EXPECT_FALSE(later.alive());
  EXPECT_EQ(&Utilitie::Instance(engine), &first);
  Utilitie::sns_open(engine, "line");
  EXPECT_EQ(side->links.size(), 1u);
}

TEST_F(LinksTest, ReviewHookIsFoundOrMadeAndDeviceModelTellsAnIPad) {
  game::ReviewManager* review = game::ReviewManager::Instance(engine);
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->object().name(), "ReviewManager");
  EXPECT_EQ(game::ReviewManager::Instance(engine), review);
  // Nothing is asserted about the request itself; the call only has to return.
  review->RequestReview();

  EXPECT_FALSE(Utilitie::IsIPad(engine));
  // The model is looked up when asked, so the same engine changes its answer once it reports an
  // iPad.
  engine.service<eng::ScreenInfo>().set_device_model("iPad13,4");
  EXPECT_TRUE(Utilitie::IsIPad(engine));
}

}  // namespace
