// The advert wait view: 2.0 s of game time (frozen at time scale 0), then the interstitial, and
// its three outcomes: closed, failed, and closed at once when adverts are removed.
#include "frontend/ads/wait_adview.h"

#include "frontend/ads/game_ad_manager.h"
#include "tests/frontend/ads_fixture.h"
#include "vennix/prefs/x_player_prefs.h"

namespace game {
namespace {

// Each test arms the view, moves game time past its two seconds and follows the result through the
// log, since the view reports its outcome there. The calls recorded on the Android side tell
// whether an advert was really asked for.
class WaitAdviewTest : public adstest::AdsTest {
 protected:
  // The view under "UI" as the stage scene holds it, shown and armed after its first frame.
  WaitAdview& armed_view() {
    eng::SceneObject& ui = engine.create_object("UI");
    eng::SceneObject& obj = engine.create_object("WaitAdview", &ui);
    WaitAdview& view = obj.add_component<WaitAdview>();
    frame();
    view.StartPauseAds();
    return view;
  }
  int calls(const std::string& name) const {
    return static_cast<int>(std::count(side->ad_calls.begin(), side->ad_calls.end(), name));
  }
};

TEST_F(WaitAdviewTest, CountsTwoSecondsOfGameTimeThenShowsTheInterstitialAndCloses) {
  // With the bridge started the show reaches the Android side; in the test with adverts removed
  // the same path records no call.
  GameAdManager::Instance(engine).Init();
  WaitAdview& view = armed_view();
  EXPECT_TRUE(logged("WaitAdviewWaitAdview === False"));
  EXPECT_TRUE(logged("StartPauseAds"));

  engine.time().set_time_scale(0);
  engine.advance(5);
  EXPECT_EQ(calls("showInterstitialAd"), 0) << "frozen while the time scale is 0";
  // Exact comparison is right here: nothing may have been added while time stood still.
  EXPECT_EQ(view.addTime, 0.0f);
  engine.time().set_time_scale(1);

  // Arming must not work as a toggle; if it did, the view would be disarmed here and no advert
  // would follow.
  view.StartPauseAds();  // a second arming keeps it armed
  engine.advance(1.9);
  EXPECT_EQ(calls("showInterstitialAd"), 0);
  EXPECT_TRUE(view.object().active_self());
  // 1.9 + 0.15 = 2.05 s, just over the limit, so the show falls between the two checks.
  engine.advance(0.15);
  EXPECT_EQ(calls("showInterstitialAd"), 1);
  EXPECT_FALSE(view.isadtime);
  EXPECT_EQ(view.addTime, 0.0f);
  // The view hides as soon as it has asked for the advert, before any result. Its handler must
  // therefore still run on an inactive object, as the log lines below confirm.
  EXPECT_FALSE(view.object().active_self());

  frames(4);
  EXPECT_TRUE(logged("INTERSTITIAL_RESULT === CLOSE"));
  EXPECT_TRUE(logged("Interstitial動画再生 Close。"));
  // The view takes its handler off once the result is in, so a later advert does not call it
  // again.
  EXPECT_TRUE(VideoAds::Instance(engine).onInterstitialHandler.empty());
  // More than twice the waiting time; a view that stayed armed would ask for a second advert.
  engine.advance(5);
  EXPECT_EQ(calls("showInterstitialAd"), 1);
}

TEST_F(WaitAdviewTest, FailedInterstitialIsLoggedAndTheViewHides) {
  GameAdManager::Instance(engine).Init();
  // Scripted before the view is armed, so the answer is waiting when the timer asks for the
  // advert.
  side->script_ad_answer(platform::AdAnswer::failed());
  WaitAdview& view = armed_view();
  engine.advance(2.1);
  frames(3);
  EXPECT_TRUE(logged("INTERSTITIAL_RESULT === FAILED"));
  EXPECT_TRUE(logged("Interstitial動画再生できません。"));
  EXPECT_FALSE(logged("Interstitial動画再生 Close。"));
  EXPECT_FALSE(view.object().active_self());
}

TEST_F(WaitAdviewTest, AdvertsRemovedCloseAtOnce) {
  // The flag precedes Init, so the bridge never starts and CLOSE is raised without an advert.
  vennix::XPlayerPrefs::SetInt(engine, GameAdManager::kAdRemoveKey, 1);
  GameAdManager::Instance(engine).Init();
  armed_view();
  engine.advance(2.1);
  frames(2);
  EXPECT_TRUE(logged("INTERSTITIAL_RESULT === CLOSE"));
  EXPECT_TRUE(logged("Interstitial動画再生 Close。"));
  EXPECT_TRUE(side->ad_calls.empty());
}

TEST_F(WaitAdviewTest, AViewDestroyedBeforeTheResultIsNotCalled) {
  GameAdManager::Instance(engine).Init();
  // This answer keeps the advert open long enough for the view to be destroyed while its handler
  // is still subscribed.
  side->script_ad_answer(platform::AdAnswer::shown(60));
  WaitAdview& view = armed_view();
  engine.advance(2.1);
  EXPECT_EQ(calls("showInterstitialAd"), 1);
  EXPECT_FALSE(VideoAds::Instance(engine).onInterstitialHandler.empty());
  // Destroying the parent takes the view with it, so the view reference must not be used after
  // this line.
  view.object().parent()->destroy();
  frames(70);
  EXPECT_TRUE(logged("インタースティシャル閉じました"));
  EXPECT_TRUE(VideoAds::Instance(engine).onInterstitialHandler.empty());
  // The advert did close, as logged, but the view's own line is missing: its subscription went
  // with it instead of calling a dead object.
  EXPECT_FALSE(logged("INTERSTITIAL_RESULT"));
}

}  // namespace
}  // namespace game
