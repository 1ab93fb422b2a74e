// The analytics trackers: the manager and its fan-out, the analytics tracker's start from
// "TDConf.json", the "adevent" table, and the attribution tracker nothing registers.
#include "vennix/trackers/vennix_tracker_mgr.h"

#include <memory>

#include "engine/assets/bundles.h"
#include "engine/bridge/runtime_info.h"
#include "platform/analytics_sdk.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/trackers/vennix_tracker_td.h"
#include "vennix/trackers/vennix_tracker_tenjin.h"

namespace vennix {
namespace {

class TrackersTest : public vennixtest::VennixTest {
 protected:
  platform::AnalyticsRecorder& sdk() { return engine.service<platform::AnalyticsRecorder>(); }
  VennixTrackerMgr& mgr() { return VennixTrackerMgr::Instance(engine); }
};

TEST_F(TrackersTest, StartsTheSdkOnceWithTheConfiguredIdsAndAnAnonymousUser) {
  write_asset("TDConf.json", R"({"AnalyticsAppID":"APP-1","AnalyticsChannelID":"chan-1"})");
  // Without a loaded configuration the channel falls back to "Seltrox"; after Init() the same call
  // returns "chan-1" from the file.
  EXPECT_EQ(mgr().GetChannelID(), "Seltrox") << "before the start";
  // Init() is called twice on the manager and once on the fan-out, yet the SDK must record a
  // single start and a single user.
  mgr().Init();
  mgr().Init();
  mgr().GetPlugin().Init();

  EXPECT_EQ(mgr().object().name(), "VennixTrackerMgr");
  ASSERT_EQ(sdk().starts.size(), 1u);
  EXPECT_EQ(sdk().starts[0].app_id, "APP-1");
  EXPECT_EQ(sdk().starts[0].channel_id, "chan-1");
  EXPECT_EQ(sdk().starts[0].custom, "");
  ASSERT_EQ(sdk().users.size(), 1u);
  // The id is "android" followed by the device checksum, here 5d41402a; the profile name repeats
  // it.
  EXPECT_EQ(sdk().users[0].id, "android5d41402a");
  EXPECT_EQ(sdk().users[0].profile_name, "android5d41402a");
  EXPECT_EQ(sdk().users[0].profile_type, "ANONYMOUS");
  EXPECT_EQ(sdk().users[0].invitation_code, "");
  EXPECT_EQ(mgr().GetChannelID(), "chan-1");
  EXPECT_TRUE(logged("Load QConfigFile... ok"));
}

TEST_F(TrackersTest, RegisteringATrackerTypeTwiceKeepsOne) {
  AddonBroadcast& fan = mgr().GetPlugin();
  // Addons are kept one per type, so the three registrations leave two entries: one
  // VennixTrackerTD and one VennixTrackerTenjin.
  fan.RegisterAddon<VennixTrackerTD>();
  fan.RegisterAddon<VennixTrackerTenjin>();
  fan.RegisterAddon<VennixTrackerTenjin>();
  EXPECT_EQ(fan.addons.size(), 2u);

  // With no addon to ask, the fan-out answers with the fallback channel itself.
  AddonBroadcast empty(engine);
  EXPECT_EQ(empty.GetChannelID(), "Seltrox");
}

TEST_F(TrackersTest, AdEventTable) {
  write_asset("TDConf.json", R"({"AnalyticsAppID":"A","AnalyticsChannelID":"C"})");
  mgr().Init();
  // A failed banner or inst ad keeps its success key with the value 0, while a failed video
  // switches to another key, ad_video_show_fail, with the value 1.
  struct Case {
    ADAnalyticsType type;
    bool success;
    const char* table;
  } cases[] = {
      {ADAnalyticsType::BANNER, true, R"({"ad_type":"banner","ad_banner_show_success":1})"},
      {ADAnalyticsType::BANNER, false, R"({"ad_type":"banner","ad_banner_show_success":0})"},
      {ADAnalyticsType::INST, true, R"({"ad_type":"inst","ad_inst_show_success":1})"},
      {ADAnalyticsType::INST, false, R"({"ad_type":"inst","ad_inst_show_success":0})"},
      {ADAnalyticsType::VIDEO, true, R"({"ad_type":"video","ad_video_show_success":1})"},
      {ADAnalyticsType::VIDEO, false, R"({"ad_type":"video","ad_video_show_fail":1})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    // Cleared for each row so that the size check counts the events of this call alone.
    sdk().events.clear();
    mgr().GetPlugin().OnRecordAdEvent(c.type, c.success);
    ASSERT_EQ(sdk().events.size(), 1u);
    EXPECT_EQ(sdk().events[0].name, "adevent");
    EXPECT_EQ(sdk().events[0].params, nlohmann::json::parse(c.table));
  }
  sdk().events.clear();
  // 7 matches none of the three types in the table, and such a type sends no event at all.
  mgr().GetPlugin().OnRecordAdEvent(static_cast<ADAnalyticsType>(7), true);
  EXPECT_TRUE(sdk().events.empty());
}

TEST_F(TrackersTest, ConfigurationFaultsGiveAnEmptyConfiguration) {
  // A missing file and a text without braces log the bare failure; broken JSON and a number in
  // place of the string log "failed: " with a colon. "{}" loads, but leaves both ids absent, so
  // all five rows end with the same empty configuration.
  struct Case {
    const char* text;  // null: no file
    const char* log;
  } cases[] = {
      {nullptr, "Load QConfigFile... failed"},
      {"no braces here", "Load QConfigFile... failed"},
      {"{}", "Load QConfigFile... ok"},
      {"{\"AnalyticsAppID\": }", "Load QConfigFile... failed: "},
      {"{\"AnalyticsAppID\":5}", "Load QConfigFile... failed: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(missing)");
    // Each row starts without a file and with an empty log capture, so neither the text nor the
    // log line of the row before can decide the result. Removing a file that does not exist is no
    // error.
    std::filesystem::remove(side->settings().assets_dir / "TDConf.json");
    if (c.text) write_asset("TDConf.json", c.text);
    engine.log().clear_capture();
    // A new tracker per row, since one that has already started would not read the next file.
    VennixTrackerTD tracker(engine);
    tracker.Init();
    EXPECT_TRUE(logged(c.log));
    ASSERT_TRUE(tracker.mConfig);
    EXPECT_FALSE(tracker.mConfig->Config.AnalyticsAppID);
    EXPECT_FALSE(tracker.mConfig->Config.AnalyticsChannelID);
    // An empty configuration is not the same as none: the channel is then "", whereas a tracker
    // that never initialised answers "Seltrox".
    EXPECT_EQ(tracker.GetChannelID(), "") << "configured, without a channel";
    // The recorder keeps the starts of earlier rows, so the last one is examined; back() needs a
    // list that is not empty, hence the ASSERT.
    ASSERT_FALSE(sdk().starts.empty()) << "the start goes on";
    EXPECT_FALSE(sdk().starts.back().app_id);
    EXPECT_FALSE(sdk().starts.back().channel_id);
  }
}

TEST_F(TrackersTest, UnreadableDeviceChecksumGivesUnknown) {
  // The failing checksum call does not stop the start: the user is still set, with "unknown" in
  // place of the checksum.
  side->fail("getDeviceCRC");
  mgr().Init();
  ASSERT_EQ(sdk().users.size(), 1u);
  EXPECT_EQ(sdk().users[0].id, "androidunknown");
}

TEST_F(TrackersTest, NothingHappensOffAndroidOrInTheEditor) {
  // Either condition is enough to keep the tracker off: desktop outside the editor, and Android
  // inside it.
  for (auto [platform, editor] : {std::pair{eng::RuntimePlatform::kDesktop, false},
                                  std::pair{eng::RuntimePlatform::kAndroid, true}}) {
    engine.service<eng::RuntimeInfo>().set_platform(platform);
    engine.service<eng::RuntimeInfo>().set_editor(editor);
    VennixTrackerTD tracker(engine);
    tracker.Init();
    // An event sent after the refused Init() is dropped; the empty event list at the end checks
    // this.
    tracker.OnRecordAdEvent(ADAnalyticsType::VIDEO, true);
    EXPECT_FALSE(tracker.m_bInitialized);
    EXPECT_EQ(tracker.GetChannelID(), "Seltrox");
  }
  EXPECT_TRUE(sdk().starts.empty());
  EXPECT_TRUE(sdk().events.empty());
}

TEST_F(TrackersTest, AttributionTrackerConnectsWithItsKeyAndSendsEvents) {
  // This tracker's key comes from a file in the "resources" bundle, not from the Android assets
  // that hold TDConf.json.
  engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
      "resources", std::map<std::string, std::string>{
                       {"iOSConfig/TenjinConf.json", R"({"AnalyticsApiKey":"KEY-9"})"}}));
  VennixTrackerTenjin tracker(engine);
  EXPECT_EQ(tracker.api_key, VennixTrackerTenjin::kPlaceholderKey);
  tracker.Init();
  tracker.OnRecordEvent("stage_clear");

  EXPECT_EQ(tracker.api_key, "KEY-9");
  EXPECT_EQ(tracker.GetChannelID(), "googleplay");
  // One Init() and one recorded event add up to two connects, both with the key from the bundle.
  EXPECT_EQ(sdk().attribution_connects, (std::vector<std::string>{"KEY-9", "KEY-9"}));
  ASSERT_EQ(sdk().attribution_events.size(), 1u);
  EXPECT_EQ(sdk().attribution_events[0].name, "stage_clear");
  // The entries are pairs whose first member is the listener's name.
  auto& focused = VXAppState::Instance(engine).OnGameIsFocusedEvents();
  ASSERT_EQ(focused.size(), 1u);
  EXPECT_EQ(focused[0].first, "Tenjin->OnGameRefocused");
}

}  // namespace
}  // namespace vennix
