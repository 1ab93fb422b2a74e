// VXCoreUtils over the Android stand-ins: fallbacks of failing bridge calls, failures that
// reach the caller, the share text, the feature switches, and the local helpers.
#include <gtest/gtest.h>

#include "engine/assets/preferences.h"
#include "engine/bridge/bridge_value.h"
#include "engine/bridge/runtime_info.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/core/framework_utils.h"
#include "vennix/core/game_consts.h"
#include "vennix/core/vennix_app_rate.h"
#include "vennix/core/vx_core_utils.h"

namespace {

using vennix::VXCoreUtils;

class CoreUtilsTest : public vennixtest::VennixTest {};

TEST_F(CoreUtilsTest, SwallowingCallsGiveTheirFallbackWhenTheAndroidSideFails) {
  // The first case reads this asset, so its working call needs the file to exist.
  write_asset("TDConf.json", "{}");
  struct Case {
    // The name on the Android side, as passed to side->fail; the call below reaches it through the
    // C++ wrapper.
    const char* method;
    std::function<std::string()> call;
    std::string working;
    std::string fallback;
  };
  // Turns the yes/no answers into text so that all cases can share one function type.
  auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
  // Both switches are turned on so that the working answer "true" differs from the fallback
  // "false"; otherwise a swallowed failure could not be told from success.
  side->settings().debug_version = true;
  side->settings().join_qq_group = true;
  std::vector<Case> cases = {
      {"readTextFileFromAssets",
       [&] { return VXCoreUtils::ReadTextFileFromAssets(engine, "TDConf.json"); }, "{}", ""},
      {"getDeviceCRC", [&] { return VXCoreUtils::GetDeviceCRC(engine); },
       side->settings().device_crc, "unknown"},
      {"getAppName", [&] { return VXCoreUtils::GetAppName(engine); }, "tivu", "unknown"},
      {"getAppVersion", [&] { return VXCoreUtils::GetAppVersion(engine); }, "1.0.0", "unknown"},
      {"isDebugVersion", [&] { return flag(VXCoreUtils::IsDebugVersion(engine)); }, "true",
       "false"},
      {"joinQQGroup", [&] { return flag(VXCoreUtils::JoinQQGroup(engine)); }, "true", "false"},
      {"encodeBase64", [&] { return VXCoreUtils::EncodeBase64(engine, "ab"); }, "YWI=", ""},
      {"decodeBase64", [&] { return VXCoreUtils::DecodeBase64(engine, "YWI="); }, "ab", ""},
      // The activity itself cannot be read: every call that needs it falls back.
      {"currentActivity", [&] { return VXCoreUtils::GetDeviceCRC(engine); },
       side->settings().device_crc, "unknown"},
  };
  // Each case runs twice, first working and then with its method failing. The failure is cleared
  // at the end so that it does not leak into the next case.
  for (auto& c : cases) {
    EXPECT_EQ(c.call(), c.working) << c.method;
    side->fail(c.method);
    EXPECT_EQ(c.call(), c.fallback) << c.method;
    side->clear_failures();
  }
  // The failures went to the debug log only.
  for (auto& line : engine.log().captured())
    EXPECT_NE(line.level, eng::LogLevel::kError) << line.text;

  // This call returns nothing, so there is no fallback value to compare: it must not throw, and no
  // alert may be recorded.
  side->fail("showAlertDialog");
  EXPECT_NO_THROW(VXCoreUtils::ShowAlertDialog(engine, "t", "d"));
  EXPECT_TRUE(side->alerts.empty());
}

TEST_F(CoreUtilsTest, PassThroughCallsLetTheBridgeErrorReachTheCaller) {
  struct Case {
    const char* method;
    std::function<void()> call;
  };
  std::vector<Case> cases = {
      {"broadcastCommand", [&] { VXCoreUtils::BroadcastCommand(engine, 1000, "OnClickCadpa"); }},
      {"execApplicationQuit", [&] { VXCoreUtils::ExecApplicationQuit(engine); }},
      {"openShareDialog", [&] { VXCoreUtils::SocialShare(engine, "", "d", "u", "i"); }},
      {"isAppOnDevice", [&] { VXCoreUtils::IsAppOnDevice(engine, "p"); }},
      {"getDataFromAssets", [&] { VXCoreUtils::GetDataFromAssets(engine, "GameConf.json"); }},
      {"getDataFromAPK", [&] { VXCoreUtils::GetDataFromAPK(engine, "assets/GameConf.json"); }},
  };
  for (auto& c : cases) {
    // The successful call comes first, which shows that the error below comes from the switched-on
    // failure and not from bad arguments or a missing asset.
    EXPECT_NO_THROW(c.call()) << c.method;
    side->fail(c.method);
    EXPECT_THROW(c.call(), eng::BridgeError) << c.method;
    side->clear_failures();
  }
  ASSERT_FALSE(side->broadcasts.empty());
  EXPECT_EQ(side->broadcasts[0].code, 1000);
  EXPECT_EQ(side->broadcasts[0].command, "OnClickCadpa");
  // The quit was asked for twice, but the failing attempt is not counted.
  EXPECT_EQ(side->quit_calls, 1);
}

TEST_F(CoreUtilsTest, ShareTextWithAndWithoutTitle) {
  VXCoreUtils::SocialShare(engine, "", "Escape the camp", "https://x.example/", "/i.jpg");
  VXCoreUtils::SocialShare(engine, "Camp", "Escape the camp", "https://x.example/", "/i.jpg");
  ASSERT_EQ(side->shares.size(), 2u);
  // An empty title leaves out the bracketed first line altogether; the description and the link
  // are joined by one space in both forms.
  EXPECT_EQ(side->shares[0].text, "Escape the camp https://x.example/");
  EXPECT_EQ(side->shares[1].text, "【Camp】\nEscape the camp https://x.example/");
  EXPECT_EQ(side->shares[1].image_path, "/i.jpg");
}

TEST_F(CoreUtilsTest, AlertInTheEditorIsAWarningAndNoCall) {
  // In the editor the alert becomes a log line holding the title in brackets and the text.
  // Switching the flag off again lets the same call reach the Android side.
  engine.service<eng::RuntimeInfo>().set_editor(true);
  VXCoreUtils::ShowAlertDialog(engine, "Title", "No video");
  EXPECT_TRUE(side->alerts.empty());
  EXPECT_TRUE(logged("[Title]No video"));
  engine.service<eng::RuntimeInfo>().set_editor(false);
  VXCoreUtils::ShowAlertDialog(engine, "Title", "No video");
  ASSERT_EQ(side->alerts.size(), 1u);
  EXPECT_EQ(side->alerts[0].text, "No video");
}

TEST_F(CoreUtilsTest, GameConfFallsBackToItsDefaultsOnAnyFault) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nullopt: no file
    bool seltro, links, contact, fcm;
  };
  // The defaults are true, false, true, true. A missing member keeps its default, but a member of
  // the wrong type discards the whole file: in that case ShowSeltroAd is a valid false and still
  // comes out true. A byte-order mark in front of the JSON is skipped.
  std::vector<Case> cases = {
      {"missing file", std::nullopt, true, false, true, true},
      {"empty file", "", true, false, true, true},
      {"partial", "{\"ShowFcm\":false}", true, false, true, false},
      {"all set",
       R"({"ShowSeltroAd":false,"ShowExternalLinks":true,"ShowContact":false,"ShowFcm":false})",
       false, true, false, false},
      {"byte-order mark", "\xEF\xBB\xBF{\"ShowFcm\":false}", true, false, true, false},
      {"wrong member type", R"({"ShowSeltroAd":false,"ShowFcm":"no"})", true, false, true, true},
      {"not an object", "[false]", true, false, true, true},
      {"not JSON", "ShowFcm=false", true, false, true, true},
      {"null", "null", true, false, true, true},
  };
  for (auto& c : cases) {
    // Removes the file of the previous case, so that the missing-file case really finds none.
    std::filesystem::remove(side->settings().assets_dir / "GameConf.json");
    if (c.file) write_asset("GameConf.json", *c.file);
    vennix::GameConf conf = VXCoreUtils::GetGameConf(engine);
    EXPECT_EQ(conf.ShowSeltroAd, c.seltro) << c.what;
    EXPECT_EQ(conf.ShowExternalLinks, c.links) << c.what;
    EXPECT_EQ(conf.ShowContact, c.contact) << c.what;
    EXPECT_EQ(conf.ShowFcm, c.fcm) << c.what;
  }
}

TEST_F(CoreUtilsTest, GameConfIsReadAnewOnEveryCall) {
  write_asset("GameConf.json", "{\"ShowSeltroAd\":false}");
  EXPECT_FALSE(VXCoreUtils::GetGameConf(engine).ShowSeltroAd);
  // The second write must show at once, so a value cached by the first call would fail here.
  write_asset("GameConf.json", "{\"ShowSeltroAd\":true}");
  EXPECT_TRUE(VXCoreUtils::GetGameConf(engine).ShowSeltroAd);
}

TEST_F(CoreUtilsTest, Md5IsAlways32LowerCaseDigits) {
  EXPECT_EQ(VXCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(VXCoreUtils::GetMD5Hash("hello"), "5d41402abc4b2a76b9719d911017c592");
  // "a" hashes to 0cc1...: the leading zero is kept.
  EXPECT_EQ(VXCoreUtils::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
  // Multi-byte text goes through the same digest, so its length is 32 digits as well.
  EXPECT_EQ(VXCoreUtils::GetMD5Hash("キャンプ").size(), 32u);
}

TEST_F(CoreUtilsTest, ChineseUserFollowsTheSystemLanguage) {
  auto& info = engine.service<eng::RuntimeInfo>();
  info.set_system_language(eng::SystemLanguage::kChineseTraditional);
  // Traditional Chinese does not count as a Chinese user here; the simplified setting does.
  EXPECT_FALSE(VXCoreUtils::isChineseUser(engine));
  info.set_system_language(eng::SystemLanguage::kChineseSimplified);
  EXPECT_TRUE(VXCoreUtils::isChineseUser(engine));
}

TEST_F(CoreUtilsTest, StoreLinksFollowThePlatform) {
  auto& info = engine.service<eng::RuntimeInfo>();
  // Built from the application's own identifier, so the expected link follows whatever the fixture
  // sets. Before the platform is changed, both the info and the review link point to it.
  std::string market = "market://details?id=" + info.application_identifier();
  EXPECT_EQ(vennix::GameConsts::GAME_INFO_URL(engine), market);
  EXPECT_EQ(vennix::GameConsts::GAME_REVIEW_URL(engine), market);
  info.set_platform(eng::RuntimePlatform::kIPhone);
  EXPECT_EQ(vennix::GameConsts::GAME_REVIEW_URL(engine), vennix::GameConsts::kIPhoneReviewPage);
  info.set_platform(eng::RuntimePlatform::kDesktop);
  EXPECT_EQ(vennix::GameConsts::GAME_INFO_URL(engine), vennix::GameConsts::kPublisherPage);
}

TEST_F(CoreUtilsTest, RandomUserIdIsMadeOnceAndKept) {
  std::string id = vennix::FrameworkUtils::GetRandomUserId(engine);
  // The prefix has 7 characters and the random part 32, which makes 39.
  ASSERT_EQ(id.size(), std::string("android").size() + 32);
  EXPECT_TRUE(id.starts_with("android"));
  // The search starts at index 7, behind the prefix, whose letters are not all hexadecimal digits.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef", 7), std::string::npos);
  // The second call must return the stored id. A new one on each call would make the same player
  // look like a different user.
  EXPECT_EQ(vennix::FrameworkUtils::GetRandomUserId(engine), id);
  EXPECT_EQ(engine.service<eng::Preferences>().get_string("player-uuid"), id);
  EXPECT_FALSE(engine.service<eng::Preferences>().dirty());  // saved
}

TEST_F(CoreUtilsTest, RateAppOnlyLogs) {
  vennix::VennixAppRate::Init(engine);
  EXPECT_FALSE(vennix::VennixAppRate::isPCEditor(engine));
  vennix::VennixAppRate::ShowRateApp(engine);
  EXPECT_EQ(engine.log().count("Show RateApp"), 1);
  engine.service<eng::RuntimeInfo>().set_editor(true);
  vennix::VennixAppRate::Init(engine);
  EXPECT_TRUE(vennix::VennixAppRate::isPCEditor(engine));
  vennix::VennixAppRate::ShowRateApp(engine);
  // The count is still 1 from the call outside the editor, so ShowRateApp adds no line inside it.
  // No alert is shown in either mode.
  EXPECT_EQ(engine.log().count("Show RateApp"), 1);
  EXPECT_TRUE(side->alerts.empty());
}

}  // namespace
