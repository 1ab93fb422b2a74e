// The Android-side stand-ins through the bridge: settings, recorders, failure injection,
// scripted advert answers, quitting, the files folder and the packed package file.
#include "platform/android_side.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"
#include "engine/bridge/runtime_info.h"
#include "tests/platform/message_probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using platformtest::Received;

// The calls go through the bridge as game code makes them, while side gives the tests direct
// access to the settings and the recorded calls behind it.
class AndroidSideTest : public testsupport::EngineTest {
 protected:
  AndroidSideTest() {
    platform::AndroidSettings settings;
    settings.assets_dir = temp.path() / "assets";
    // Unlike the assets folder, this one is only named and not created here. The files folder test
    // depends on that.
    settings.files_dir = temp.path() / "files";
    std::filesystem::create_directories(settings.assets_dir);
    std::ofstream(settings.assets_dir / "TDConf.json") << "{\"a\":1}";
    side = &platform::install(engine, settings);
  }
  // Asks the bridge again at every call, so a failure injected for currentActivity shows up here
  // as a BridgeError.
  eng::BridgeObject activity() {
    return eng::BridgeClass(engine, std::string(eng::kPlayerClassName))
        .get_static<eng::BridgeObject>("currentActivity");
  }
  eng::BridgeClass utils() { return eng::BridgeClass(engine, platform::kUtilityClass); }
  eng::BridgeObject ad_layer() {
    // The layer is constructed before its instance is asked for, and the constructed object itself
    // is dropped. Calls made through separate ad_layer() results still land in the same recorders
    // and draw on the same scripted answers, because both belong to side.
    eng::BridgeClass layer(engine, platform::kAdLayerClass);
    layer.construct();
    return layer.call_static<eng::BridgeObject>("GetInstance");
  }

  platform::AndroidSide* side;
};

TEST_F(AndroidSideTest, ReportsAndroidOutsideTheEditorWithThePackageAsDataPath) {
  auto& info = engine.service<eng::RuntimeInfo>();
  EXPECT_EQ(info.platform(), eng::RuntimePlatform::kAndroid);
  EXPECT_FALSE(info.is_editor());
  EXPECT_EQ(info.data_path(), platform::default_package_path().string());
}

TEST_F(AndroidSideTest, UtilityClassAnswersFromItsSettingsAndRecordsItsCalls) {
  auto u = utils();
  EXPECT_EQ(u.call_static<std::string>("readTextFileFromAssets", activity(), "TDConf.json"),
            "{\"a\":1}");
  // Missing files, and names that would leave the assets folder, read as empty text.
  EXPECT_EQ(u.call_static<std::string>("readTextFileFromAssets", activity(), "GameConf.json"), "");
  // This path leads back to the TDConf.json that the fixture wrote, so the file does exist. The
  // empty text therefore comes from refusing the name and not from a missing file.
  EXPECT_EQ(
      u.call_static<std::string>("readTextFileFromAssets", activity(), "../assets/TDConf.json"),
      "");
  EXPECT_EQ(u.call_static<std::string>("getDeviceCRC", activity()), side->settings().device_crc);
  // Settings can be changed after install: the next call already answers from the new list.
  side->settings().installed_packages = {"jp.naver.line.android"};
  EXPECT_TRUE(u.call_static<bool>("isAppOnDevice", activity(), "jp.naver.line.android"));
  EXPECT_FALSE(u.call_static<bool>("isAppOnDevice", activity(), "com.other"));

  u.call_static("showAlertDialog", activity(), "Title", "Text");
  u.call_static("broadcastCommand", activity(), 1000, "OnClickCadpa");
  u.call_static("openShareDialog", activity(), "share text", "/tmp/a.jpg");
  ASSERT_EQ(side->alerts.size(), 1u);
  EXPECT_EQ(side->alerts[0].title, "Title");
  ASSERT_EQ(side->broadcasts.size(), 1u);
  EXPECT_EQ(side->broadcasts[0].code, 1000);
  EXPECT_EQ(side->broadcasts[0].command, "OnClickCadpa");
  ASSERT_EQ(side->shares.size(), 1u);
  EXPECT_EQ(side->shares[0].image_path, "/tmp/a.jpg");

  // Six bytes encode to eight characters without padding. The exclamation mark added below is
  // outside the Base64 alphabet, and it makes the whole call fail instead of giving back the part
  // that could be decoded.
  EXPECT_EQ(u.call_static<std::string>("encodeBase64", "vennix"), "dmVubml4");
  EXPECT_EQ(u.call_static<std::string>("decodeBase64", "dmVubml4"), "vennix");
  EXPECT_THROW(u.call_static<std::string>("decodeBase64", "dmVubml4!"), eng::BridgeError);
  // A wrong signature fails like a missing Java method.
  EXPECT_THROW(u.call_static("broadcastCommand", activity(), "1000", "x"), eng::BridgeError);
}

TEST_F(AndroidSideTest, InjectedFailuresHitOneMethodUntilCleared) {
  // The failure is keyed by the method's name, so getAppName on the same class goes on working.
  // The given text reaches the caller as the message of a Java RuntimeException.
  side->fail("getDeviceCRC", "no device");
  try {
    utils().call_static<std::string>("getDeviceCRC", activity());
    ADD_FAILURE() << "no failure";
  } catch (const eng::BridgeError& e) {
    EXPECT_NE(std::string(e.what()).find("java.lang.RuntimeException: no device"),
              std::string::npos);
  }
  EXPECT_NO_THROW(utils().call_static<std::string>("getAppName", activity()));
  side->clear_failure("getDeviceCRC");
  EXPECT_NO_THROW(utils().call_static<std::string>("getDeviceCRC", activity()));

  // A static field can be made to fail by its name in the same way as a method, and the message
  // may be left out.
  side->fail("currentActivity");
  EXPECT_THROW(activity(), eng::BridgeError);
  side->clear_failures();

  // The class is looked up when the handle is constructed, so an absent class throws there, before
  // any method is called.
  side->set_class_present(platform::kRegionPluginClass, false);
  EXPECT_THROW(eng::BridgeClass(engine, platform::kRegionPluginClass), eng::BridgeError);
  side->set_class_present(platform::kRegionPluginClass, true);
  side->settings().region_code = "CN";
  EXPECT_EQ(eng::BridgeClass(engine, platform::kRegionPluginClass)
                .call_static<std::string>("AAKDeviceCurrentLocale", activity()),
            "CN");
}

TEST_F(AndroidSideTest, AdvertShowsAnswerWithTheirScriptedMessagesOnLaterFrames) {
  // Two probes are needed because the messages go to two objects: pause and live notices to
  // VennixAdMgr, the outcome of each show to VXADEngineMgr.
  auto& results = engine.create_object("VXADEngineMgr").add_component<platformtest::MessageProbe>();
  auto& pauses = engine.create_object("VennixAdMgr").add_component<platformtest::MessageProbe>();
  frame();  // frame 1
  // The scripted answers are used up in the order of the shows, whichever kind of advert is asked
  // for. Once none are left, a show gets the default answer.
  side->script_ad_answer(platform::AdAnswer::shown(3));
  side->script_ad_answer(platform::AdAnswer::failed());
  ad_layer().call("showVideoAd");         // scripted: shown for 3 frames
  ad_layer().call("showInterstitialAd");  // scripted: fails
  ad_layer().call("showInterstitialAd");  // the default: shown for 1 frame
  frames(4);                              // frames 2..5
  // All three shows are requested after frame 1, so their first messages arrive in frame 2. The
  // failed one sends no pause. The default show closes one frame later, in frame 3, and the
  // scripted one three frames later, in frame 5.
  EXPECT_EQ(pauses.received, (std::vector<Received>{{2, "SEND_GAME_PAUSE", ""},
                                                    {2, "SEND_GAME_PAUSE", ""},
                                                    {3, "SEND_GAME_LIVE", ""},
                                                    {5, "SEND_GAME_LIVE", ""}}));
  EXPECT_EQ(results.received, (std::vector<Received>{{2, "onShowFailedCallback", ""},
                                                     {3, "onADCloseCallback", ""},
                                                     {5, "onADCloseCallback", ""}}));
  // A show that fails is recorded like the others.
  EXPECT_EQ(side->ad_calls,
            (std::vector<std::string>{"showVideoAd", "showInterstitialAd", "showInterstitialAd"}));
}

TEST_F(AndroidSideTest, AdvertLayerRecordsItsOtherCalls) {
  auto layer = ad_layer();
  layer.call("initialize");
  layer.call("setBannerLayoutGravity", 87);
  layer.call("reportCustomEvent", "hint", "{\"n\":1}");
  // The gravity call is recorded with its argument, the custom event by its method name alone; the
  // event's JSON is kept in custom_events.
  EXPECT_EQ(side->ad_calls, (std::vector<std::string>{"initialize", "setBannerLayoutGravity(87)",
                                                      "reportCustomEvent"}));
  ASSERT_EQ(side->custom_events.size(), 1u);
  EXPECT_EQ(side->custom_events[0].json, "{\"n\":1}");
  eng::BridgeClass(engine, platform::kLinkOpenerClass)
      .call_static("OpenHpLink", "https://a.example/");
  EXPECT_EQ(side->links, (std::vector<std::string>{"https://a.example/"}));
}

// Counts the quit notices, so that a missing notice and a repeated one both show.
class QuitProbe : public eng::Behaviour {
  ENGINE_CLASS(QuitProbe, eng::Behaviour)
 public:
  int quits = 0;

 protected:
  void on_application_quit() override { ++quits; }
};

TEST_F(AndroidSideTest, ApplicationQuitEndsTheFrameLoopAfterTheQuitNotices) {
  auto& probe = engine.create_object("probe").add_component<QuitProbe>();
  utils().call_static("execApplicationQuit");
  // The call only asks for the quit. The engine reports it after the next frame has run, which is
  // why the loop below must take exactly one turn.
  EXPECT_FALSE(engine.quit_requested());
  int frames_run = 0;
  // The bound of 10 lets the test fail instead of looping forever if the quit never comes.
  while (!engine.quit_requested() && frames_run < 10) {
    frame();
    ++frames_run;
  }
  EXPECT_EQ(frames_run, 1);
  EXPECT_EQ(probe.quits, 1);
  EXPECT_EQ(side->quit_calls, 1);
}

TEST_F(AndroidSideTest, FilesFolderIsMadeAndGivenAsACanonicalPath) {
  auto files = activity().call<eng::BridgeObject>("getFilesDir");
  std::string path = files.call<std::string>("getCanonicalPath");
  // std::filesystem::canonical throws for a path that does not exist, so this line also proves
  // that the folder was made.
  EXPECT_EQ(path, std::filesystem::canonical(temp.path() / "files").string());
}

TEST_F(AndroidSideTest, PackedPackageHoldsTheAndroidAssets) {
  eng::BridgeClass apk(engine, platform::kApkUtilityClass);
  // The fixture's assets folder holds no GameConf.json, so these bytes can only come from the
  // package file. One call takes the name relative to the assets, the other the full entry path
  // with assets/ in front, and both must give the same bytes.
  auto bytes = apk.call_static<eng::BridgeBytes>("getDataFromAssets", activity(), "GameConf.json");
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("\"ShowFcm\":true"), std::string::npos);
  auto same =
      apk.call_static<eng::BridgeBytes>("getDataFromAPK", activity(), "assets/GameConf.json");
  EXPECT_EQ(same, bytes);
  // A missing name throws here, whereas readTextFileFromAssets answers it with empty text.
  EXPECT_THROW(apk.call_static<eng::BridgeBytes>("getDataFromAssets", activity(), "none.json"),
               eng::BridgeError);
}

}  // namespace
