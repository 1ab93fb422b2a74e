// The advert bridge: the choice of plug-ins, the calls into the advert layer's stand-in, its
// answers by message, and the one pending success / failure pair.
#include "vennix/ads/vennix_ad_mgr.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/assets/bundles.h"
#include "engine/bridge/bridge.h"
#include "engine/bridge/runtime_info.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/ads/vennix_ad_pc_stub.h"
#include "vennix/ads/vennix_ad_unconfigured.h"
#include "vennix/ads/vennix_vxadsdk_android.h"
#include "vennix/ads/vxadsdk.h"

namespace vennix {
namespace {

std::string shipped(const std::string& path) {
  std::ifstream in(std::string(TIVU_SOURCE_DIR) + "/content/resources/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class AdsBridgeTest : public vennixtest::VennixTest {
 protected:
  // The resources bundle with the advert configuration as the game ships it, or as given.
  void package(std::map<std::string, std::string> assets = {
                   {"VXAdConfigData.json", shipped("VXAdConfigData.json")},
                   {"AndroidConfig/VXADLocalData.json",
                    shipped("AndroidConfig/VXADLocalData.json")}}) {
    engine.service<eng::Bundles>().add(
        std::make_unique<eng::Bundle>("resources", std::move(assets)));
  }
  VennixAdMgr& mgr() { return VennixAdMgr::Instance(engine); }
  // Compares whole entries: a call recorded with its argument, such as
  // `setBannerLayoutGravity(48)`, is not counted under its bare name.
  int calls(const std::string& name) const {
    return static_cast<int>(std::count(side->ad_calls.begin(), side->ad_calls.end(), name));
  }
};

TEST_F(AdsBridgeTest, ShippedConfigurationTakesTheAndroidPlugInForEverySlot) {
  package();
  mgr().Init();
  // The second `Init` must change nothing: the layer is still initialized once and the object
  // holds a single plug-in component, which all three slots share.
  mgr().Init();
  EXPECT_EQ(mgr().object().name(), "VennixAdMgr");
  EXPECT_NE(dynamic_cast<VennixVXADSDKAndroid*>(&mgr().GetBannerPlugin()), nullptr);
  EXPECT_EQ(&mgr().GetBannerPlugin(), &mgr().GetInstPlugin());
  EXPECT_EQ(&mgr().GetInstPlugin(), &mgr().GetRewardPlugin());
  EXPECT_EQ(mgr().object().get_components<VennixAdTemplate>().size(), 1u);
  EXPECT_EQ(calls("initialize"), 1);
  EXPECT_TRUE(VXADSDK::Initialized(engine));
  EXPECT_NE(engine.find("VXADEngineMgr"), nullptr);
  EXPECT_TRUE(mgr().GetRewardPlugin().IsVideoAdAvaliable());
  EXPECT_FALSE(logged("Ad config ScriptableVXADConfig not found"));

  const ScriptableVXADConfig* config = VennixAdMgr::GetConfig(engine);
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->GetAdConfigureID("vxadsdk.APPID"), "vx-campescape");
  EXPECT_FALSE(config->GetAdConfigureID("missing"));
}

TEST_F(AdsBridgeTest, EditorStubGrantsAtOnce) {
  // Set before `Init`, because the plug-ins are chosen there; the stub then wins without any
  // configuration bundle.
  engine.service<eng::RuntimeInfo>().set_editor(true);
  mgr().Init();
  mgr().Init();
  // Counted after the second `Init`, so a repeat that set the slots up again would push the number
  // above 3.
  EXPECT_EQ(engine.log().count("[VennixAdPCStub::Init] Init VennixAdPCStub"), 3)
      << "once per slot, and Init itself once";
  VennixAdTemplate& reward = mgr().GetRewardPlugin();
  ASSERT_NE(dynamic_cast<VennixAdPCStub*>(&reward), nullptr);
  int granted = 0, failed = 0;
  reward.ShowRewardAd([&] { ++granted; }, [&] { ++failed; });
  EXPECT_EQ(granted, 1);
  // A null success callback is accepted: the grant goes nowhere and the failure callback still
  // does not run.
  reward.ShowRewardAd(nullptr, [&] { ++failed; });
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(side->ad_calls.empty());
}

TEST_F(AdsBridgeTest, MissingConfigurationShowsNoAdvertAndWarns) {
  // `package` is not called, so there is no configuration to find and the slots fall back to the
  // plug-in that refuses.
  mgr().Init();
  EXPECT_TRUE(logged("Ad config ScriptableVXADConfig not found"));
  VennixAdTemplate& reward = mgr().GetRewardPlugin();
  ASSERT_NE(dynamic_cast<VennixAdUnconfigured*>(&reward), nullptr);
  EXPECT_FALSE(reward.IsVideoAdAvaliable());
  int granted = 0, failed = 0;
  reward.ShowRewardAd([&] { ++granted; }, [&] { ++failed; });
  mgr().GetInstPlugin().ShowInterstitial([&] { ++granted; }, [&] { ++failed; });
  EXPECT_EQ(granted, 0);
  // One failure from the reward show and one from the interstitial, both counted without stepping
  // a frame: a caller gets its answer inside the call.
  EXPECT_EQ(failed, 2);
}

TEST_F(AdsBridgeTest, PlatformNoneChoosesTheStub) {
  package({{"VXAdConfigData.json",
            R"({"AndroidBannerPlatform":0,"AndroidInstPlatform":1,"AndroidVideoPlatform":1})"}});
  // `Init` is not called, so the getter itself has to choose. Each slot follows its own key: 0
  // gives the banner the stub, while 1 in the same file gives the interstitial slot the Android
  // plug-in.
  EXPECT_NE(dynamic_cast<VennixAdPCStub*>(&mgr().GetBannerPlugin()), nullptr);
  EXPECT_NE(dynamic_cast<VennixVXADSDKAndroid*>(&mgr().GetInstPlugin()), nullptr);
}

TEST_F(AdsBridgeTest, BannerGravityIsTopOrBottom) {
  package();
  // 48 and 87 go through unchanged; 80 and 0 both arrive as 87.
  for (auto [given, sent] : {std::pair{48, 48}, {87, 87}, {80, 87}, {0, 87}}) {
    // Cleared for each pair, so entry 0 is the call of this pair. The size of 1 also shows that
    // fetching the plug-in adds no call of its own.
    side->ad_calls.clear();
    mgr().GetBannerPlugin().SetBannerLayout(given, 320, 50);
    ASSERT_EQ(side->ad_calls.size(), 1u);
    EXPECT_EQ(side->ad_calls[0], "setBannerLayoutGravity(" + std::to_string(sent) + ")");
  }
}

TEST_F(AdsBridgeTest, VideoPausesTheGameAndGrantsOnCloseOnce) {
  package();
  // Puts the Android plug-in on the `VennixAdMgr` object, which has to exist to receive the pause
  // and live messages.
  mgr().Init();
  int granted = 0, failed = 0;
  // The leading numbers set when each message arrives: after one frame the entry marked 0 is in,
  // after four frames those marked 2 and 3, after seven the one marked 5.
  side->script_ad_answer(platform::AdAnswer::of({{0, "VennixAdMgr", "SEND_GAME_PAUSE"},
                                                 {2, "VXADEngineMgr", "onADCompleteCallback"},
                                                 {3, "VXADEngineMgr", "onADCloseCallback"},
                                                 {3, "VennixAdMgr", "SEND_GAME_LIVE"},
                                                 {5, "VXADEngineMgr", "onADCloseCallback"}}));
  mgr().GetRewardPlugin().ShowRewardAd([&] { ++granted; }, [&] { ++failed; });
  EXPECT_EQ(calls("showVideoAd"), 1);
  frame();
  EXPECT_EQ(engine.time().time_scale(), 0.0);
  // Messages must keep arriving at time scale 0, or the live message could not end the pause.
  frames(3);
  EXPECT_TRUE(logged("onADCompleteCallback"));
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(engine.time().time_scale(), 1.0);
  frames(3);
  EXPECT_EQ(granted, 1) << "a repeated close runs nothing";
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(logged("onADCloseCallback - successAction is null"));
}

TEST_F(AdsBridgeTest, ANewShowAnswersThePendingOneWithFailure) {
  package();
  // Answers are used in the order they are scripted: the first show stays without one, the second
  // gets its own.
  side->script_ad_answer(platform::AdAnswer::silent());
  side->script_ad_answer(platform::AdAnswer::shown(1));
  std::vector<std::string> seen;
  VXADSDK& sdk = VXADSDK::Instance(engine);
  sdk.ShowVideoAd([&] { seen.push_back("s1"); }, [&] { seen.push_back("f1"); });
  sdk.ShowInterstitialAd([&] { seen.push_back("s2"); }, [&] { seen.push_back("f2"); });
  // `f1` has run before any frame is stepped, so the second show itself fails the pending pair
  // before taking its place. Neither callback of the first show can run later.
  EXPECT_EQ(seen, (std::vector<std::string>{"f1"}));
  frames(3);
  EXPECT_EQ(seen, (std::vector<std::string>{"f1", "s2"}));
}

TEST_F(AdsBridgeTest, FailureMessagesRunThePendingFailureOnce) {
  package();
  VXADSDK& sdk = VXADSDK::Instance(engine);
  // Called directly with nothing pending: the message is logged and the missing failure callback
  // is reported, not called.
  sdk.onShowFailedCallback("");
  EXPECT_TRUE(logged("onShowFailedCallback"));
  EXPECT_TRUE(logged("onShowFailedCallback - failAction is null"));

  side->script_ad_answer(platform::AdAnswer::failed());
  int granted = 0, failed = 0;
  sdk.ShowInterstitialAd([&] { ++granted; }, [&] { ++failed; });
  frames(2);
  EXPECT_EQ(failed, 1);
  // The failure has used up the pair, so neither a second failure nor a late close finds a
  // callback: the counts stay at 1 and 0.
  engine.service<eng::Bridge>().send_message("VXADEngineMgr", "onShowFailedCallback", "again");
  engine.service<eng::Bridge>().send_message("VXADEngineMgr", "onADCloseCallback", "late");
  frames(2);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(granted, 0);
}

TEST_F(AdsBridgeTest, CustomEventsGoAsJsonOrEmptyText) {
  package();
  mgr().GetRewardPlugin().ReportCustomEvent("hint", AdValueMap{{"stage", "3"}});
  // No values at all is sent as empty text, not as an empty JSON object.
  mgr().GetRewardPlugin().ReportCustomEvent("none", std::nullopt);
  ASSERT_EQ(side->custom_events.size(), 2u);
  EXPECT_EQ(side->custom_events[0].event_id, "hint");
  EXPECT_EQ(side->custom_events[0].json, R"({"stage":"3"})");
  EXPECT_EQ(side->custom_events[1].json, "");
}

TEST_F(AdsBridgeTest, BannerMessagesReachTheListener) {
  struct Listener : IVXADSDKBannerCallback {
    std::vector<std::string> seen;
    void onBannerShow(const std::string& m) override { seen.push_back("show:" + m); }
    void onBannerClose(const std::string& m) override { seen.push_back("close:" + m); }
    void onBannerError(const std::string& m) override { seen.push_back("error:" + m); }
  };
  VXADSDK& sdk = VXADSDK::Instance(engine);
  // Without a listener the message is dropped; it is not kept for the one set later, whose list
  // starts with `show:a`.
  sdk.onBannerShowCallback("no listener yet");
  auto listener = std::make_shared<Listener>();
  sdk.SetBannerListener(listener);
  auto& bridge = engine.service<eng::Bridge>();
  bridge.send_message("VXADEngineMgr", "onBannerShowCallback", "a");
  bridge.send_message("VXADEngineMgr", "onBannerCloseCallback", "b");
  bridge.send_message("VXADEngineMgr", "onBannerErrorCallback", "c");
  // The loaded message has no counterpart in the listener, so four messages leave three entries.
  bridge.send_message("VXADEngineMgr", "onBannerLoadedCallback", "d");
  frame();
  EXPECT_EQ(listener->seen, (std::vector<std::string>{"show:a", "close:b", "error:c"}));
}

TEST_F(AdsBridgeTest, ASecondEngineSideDestroysItself) {
  VXADSDK& first = VXADSDK::Instance(engine);
  eng::SceneObject& other = engine.create_object("Other");
  other.add_component<VXADSDK>();
  // The extra component takes its whole object with it, and the removal shows after a frame; the
  // first instance stays the one in use.
  frame();
  EXPECT_EQ(engine.find("Other"), nullptr);
  EXPECT_EQ(&VXADSDK::Instance(engine), &first);

  first.object().destroy();
  frame();
  EXPECT_FALSE(VXADSDK::Initialized(engine));
  // Once the old instance is gone, `Instance` builds a new one that is initialized again.
  VXADSDK& next = VXADSDK::Instance(engine);
  EXPECT_TRUE(next.m_bInitialized);
}

TEST_F(AdsBridgeTest, UnreadableLocalIdsKeepTheOldTable) {
  package({{"VXAdConfigData.json", R"({"AdConfigureIDs":{"Old.Key":"old"}})"},
           {"AndroidConfig/VXADLocalData.json", "{not json"}});
  const ScriptableVXADConfig* config = VennixAdMgr::GetConfig(engine);
  ASSERT_NE(config, nullptr);
  // Found although the table spells it `Old.Key`: lookups ignore case. The broken second file
  // costs an error in the log, not the ids of the first.
  EXPECT_EQ(config->GetAdConfigureID("old.key"), "old");
  EXPECT_EQ(engine.log().captured().back().level, eng::LogLevel::kError);
}

}  // namespace
}  // namespace vennix
