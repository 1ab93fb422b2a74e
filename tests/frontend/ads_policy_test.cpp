// The advert policy: the start of the bridge, the ad settings from a loopback service (the
// threshold and the interval they replace), the banner, and the interval and removal flags.
#include "frontend/ads/game_ad_manager.h"

#include <chrono>

#include "engine/http/http_client.h"
#include "frontend/ads/video_ads.h"
#include "tests/frontend/ads_fixture.h"
#include "vennix/core/game_consts.h"
#include "vennix/prefs/x_player_prefs.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// Tests feed the policy through a loopback settings service and read the effect from its pacing
// state, the calls recorded on the Android side and the gate that VideoAds answers.
class AdsPolicyTest : public adstest::AdsTest {
 protected:
  GameAdManager& policy() { return GameAdManager::Instance(engine); }

  // Serves `body` as the ad settings and starts the policy; steps frames until the reply was
  // handled (real sockets need real time, bounded by the clock).
  void start_with_settings(const std::string& body) {
    // The body is captured by value because the handler stays registered with the server after
    // this function returns.
    server.server().Get("/ads/", [this, body](const httplib::Request& req, httplib::Response& res) {
      target = req.target;
      res.set_content(body, "application/json");
    });
    server.start();
    // The fixture pointed the host at a closed port. The real address must be in place before
    // Init, since Init sends the settings request.
    engine.service<vennix::PublisherHost>().set_url(server.url());
    policy().Init();
    auto deadline = Clock::now() + std::chrono::seconds(6);
    // Ends as soon as no request is pending. The six-second limit turns a reply that never comes
    // into failed expectations instead of a hang, and with adverts removed nothing is pending.
    while (engine.service<eng::HttpClient>().pending() > 0 && Clock::now() < deadline) {
      engine.step();
    }
  }
  // The 1-based positions among `calls` consultations at which the gate passed.
  std::vector<int> passes(int calls) {
    std::vector<int> out;
    for (int i = 1; i <= calls; ++i) {
      // Asking is not free: each call moves the shared count on, so a second use of passes in one
      // test would continue from where the first ended.
      if (VideoAds::Instance(engine).isAvailable_Interstitial()) out.push_back(i);
    }
    return out;
  }
  int calls(const std::string& name) const {
    // Compares the whole recorded text, so a call with an argument must be spelled with it, as in
    // setBannerLayoutGravity(87).
    return static_cast<int>(std::count(side->ad_calls.begin(), side->ad_calls.end(), name));
  }

  testsupport::LoopbackServer server;
  // Stays empty until a request arrives, which is how a test proves that none was sent.
  std::string target;
};

TEST_F(AdsPolicyTest, StartsTheBridgeAndLaysOutTheBanner) {
  policy().Init();
  EXPECT_TRUE(policy().isInit);
  EXPECT_TRUE(logged("GameAdManager init"));
  EXPECT_TRUE(logged("GameAdManager RequestAds"));
  EXPECT_EQ(calls("initialize"), 1);
  EXPECT_EQ(calls("setBannerLayoutGravity(87)"), 1);
  policy().ShowBanner();
  policy().RemoveBanner();
  EXPECT_EQ(calls("showBannerAd"), 1);
  EXPECT_EQ(calls("hideBannerAd"), 1);
}

TEST_F(AdsPolicyTest, PositiveShowRateReplacesTheThresholdAndTheIntervalIsStored) {
  // The numbers come as strings, and the object is followed by a semicolon and a line break, which
  // strict JSON does not allow; the policy has to read the settings all the same.
  start_with_settings(R"({"cfg_show_rate":"5","inst_interval":"120","fcm":false};)" "\r\n");
  const std::string bundle = vennix::GameConsts::BUNDLE_ID(engine);
  // The channel "chan" comes from the TDConf.json that the fixture writes.
  EXPECT_EQ(target, "/ads/?p=android&b=" + bundle + "&f=json&c=chan");
  EXPECT_TRUE(logged("[FetchAdConfig] fetch adc info, inst count :5, inst interval :120, bundleID:" +
                     bundle + ", channelID:chan"));
  EXPECT_EQ(GameAdManager::InstCounter(engine), 5);
  EXPECT_EQ(GameAdManager::pacing(engine).inst_interval, 120);
  // The fallback of 0 differs from 120, so a value that was not stored cannot pass.
  EXPECT_EQ(vennix::XPlayerPrefs::GetInt(engine, GameAdManager::kInstIntervalKey, 0), 120);
  // A threshold of 5 means five refusals and then a pass, so twelve calls pass at 6 and 12.
  EXPECT_EQ(passes(12), (std::vector<int>{6, 12}));
}

TEST_F(AdsPolicyTest, ShowRatesThatAreNoPositiveNumberChangeNothing) {
  // Zero, empty, not a number, negative and fractional; the trace names the failing rate.
  for (const char* rate : {"0", "", "x", "-2", "5.5"}) {
    SCOPED_TRACE(rate);
    // Each rate gets its own server, while the engine and its pacing state are kept, so a value
    // wrongly accepted in one round would still show in the next.
    testsupport::LoopbackServer one;
    std::string body = std::string(R"({"cfg_show_rate":")") + rate + R"("})";
    one.server().Get("/ads/", [body](const httplib::Request&, httplib::Response& res) {
      res.set_content(body, "application/json");
    });
    one.start();
    engine.service<vennix::PublisherHost>().set_url(one.url());
    policy().FetchAdConfig();
    auto deadline = Clock::now() + std::chrono::seconds(6);
    while (engine.service<eng::HttpClient>().pending() > 0 && Clock::now() < deadline) {
      engine.step();
    }
    EXPECT_EQ(GameAdManager::InstCounter(engine), 3);
    EXPECT_EQ(GameAdManager::pacing(engine).inst_interval, 180);
  }
  // Checked after the loop, so it covers all five rounds.
  EXPECT_FALSE(logged("[FetchAdConfig] fetch adc info"));
}

TEST_F(AdsPolicyTest, FailedSettingsRequestIsLoggedAndTheDefaultsStay) {
  // The host is still the closed port from the fixture, so the request fails.
  policy().Init();
  auto deadline = Clock::now() + std::chrono::seconds(6);
  while (engine.service<eng::HttpClient>().pending() > 0 && Clock::now() < deadline) {
    engine.step();
  }
  EXPECT_TRUE(logged("[FetchAdConfig] ERROR Request Finished with Error! "));
  EXPECT_EQ(passes(8), (std::vector<int>{4, 8}));
}

TEST_F(AdsPolicyTest, AdvertsRemovedNeverStartTheBridgeNorAskForSettings) {
  vennix::XPlayerPrefs::SetInt(engine, GameAdManager::kAdRemoveKey, 1);
  // The service offers a rate of 5, yet no request reaches it and target stays empty.
  start_with_settings(R"({"cfg_show_rate":"5"})");
  EXPECT_TRUE(target.empty());
  EXPECT_FALSE(policy().isInit);
  EXPECT_TRUE(policy().isAdRemoved);
  policy().RequestAds();
  EXPECT_TRUE(logged("GameAdManager is not init, return"));
  EXPECT_TRUE(side->ad_calls.empty());
}

TEST_F(AdsPolicyTest, HideBannerForSecondsHidesFromTheNextFrameForFourSeconds) {
  policy().Init();
  // Drops the calls recorded during Init, so the counts below belong to the hide alone.
  side->ad_calls.clear();
  policy().HideBannerForSeconds(3);
  EXPECT_TRUE(logged("Hide Banner ad"));
  EXPECT_EQ(calls("hideBannerAd"), 0);
  frame();
  EXPECT_EQ(calls("hideBannerAd"), 1);
  engine.advance(3.9);
  EXPECT_EQ(calls("showBannerAd"), 0);
  // Asked for 3 seconds, the banner is still hidden 3.9 s after the hide and is back by 4.1 s.
  engine.advance(0.2);
  EXPECT_EQ(calls("showBannerAd"), 1);
}

TEST_F(AdsPolicyTest, IntervalCheckAndRemovalFlag) {
  EXPECT_FALSE(policy().CheckInterstitialTime()) << "60 s default interval";
  // 61 s is past the 60 s default but well short of the 180 s held in pacing, so this check does
  // not go by that value.
  engine.advance(61);
  EXPECT_TRUE(policy().CheckInterstitialTime());
  // A true answer restarts the interval, so asking again at once is refused.
  EXPECT_FALSE(policy().CheckInterstitialTime());

  EXPECT_FALSE(policy().IsAdRemoved());
  policy().SetAdRemove(true);
  EXPECT_TRUE(policy().isAdRemoved);
  // Changes the stored preference behind the policy's back: IsAdRemoved must follow the store, not
  // the flag that SetAdRemove left true.
  vennix::XPlayerPrefs::SetInt(engine, GameAdManager::kAdRemoveKey, 0);
  EXPECT_FALSE(policy().IsAdRemoved());
}

}  // namespace
}  // namespace game
