// Background time of the stage root and the pause advert: whole seconds since a recorded pause
// add up; past the limit the shared interstitial gate is asked and, when it passes, the advert
// wait view is switched on.
#include <gtest/gtest.h>

#include <climits>

#include "engine/assets/preferences.h"
#include "frontend/ads/game_ad_manager.h"
#include "frontend/ads/video_ads.h"
#include "tests/runtime/stage_fixture.h"

namespace stagetest {
namespace {

class PauseAdsTest : public StageSceneTest {
 protected:
  PauseAdsTest() {
    engine.clock().set_manual(1'700'000'000'000);
    load(1);
  }
  // A stay in the background of `ms` milliseconds, delivered as the engine's notices.
  void stay_away(int64_t ms) {
    engine.enter_background();
    frame();
    engine.clock().advance_ms(ms);
    engine.enter_foreground();
    frame();
  }
  bool view_shown() const { return engine.find("WaitAdview", true)->active_self(); }
  int gate_count() { return game::GameAdManager::pacing(engine).inst_count; }
};

TEST_F(PauseAdsTest, StaysAddUpAndTheThirdPassesTheLimit) {
  // The gate passes on the fourth call: three other callers asked it before.
  auto& ads = game::VideoAds::Instance(engine);
  for (int i = 0; i < 3; ++i) ads.isAvailable_Interstitial();
  stay_away(4'200);
  stay_away(4'900);
  EXPECT_EQ(root->total_sec, 8);  // whole seconds, truncated per stay
  EXPECT_FALSE(logged("インステ動画を出す"));
  stay_away(3'000);
  EXPECT_TRUE(logged("現在カウント中です === 11秒経過"));
  EXPECT_TRUE(logged("バックグラウンドに落ちて10秒経過したのでインステ動画を出す"));
  EXPECT_EQ(root->total_sec, 0);
  EXPECT_FALSE(root->pause_time.has_value());
  EXPECT_TRUE(view_shown());
  EXPECT_TRUE(logged("StartPauseAds"));
  EXPECT_EQ(gate_count(), 0);
  // The advert cleared the time: a focus gain without a new pause adds nothing.
  engine.clock().advance_ms(60'000);
  engine.post_focus(true);
  frame();
  EXPECT_EQ(root->total_sec, 0);
}

TEST_F(PauseAdsTest, ARefusedGateKeepsTheCountSoEveryLaterReturnAsksAgain) {
  stay_away(11'000);
  EXPECT_TRUE(logged("インタースティシャル動画在庫なし"));
  EXPECT_EQ(root->total_sec, 11);
  EXPECT_EQ(gate_count(), 1);
  stay_away(1'000);
  stay_away(1'000);
  EXPECT_EQ(gate_count(), 3);
  EXPECT_FALSE(view_shown());
  stay_away(1'000);  // the fourth call passes
  EXPECT_TRUE(view_shown());
  EXPECT_EQ(root->total_sec, 0);
}

TEST_F(PauseAdsTest, OnlyTimeAfterARecordedPauseCounts) {
  stay_away(5'000);
  EXPECT_EQ(root->total_sec, 5);
  // Focus changes without a pause (a system dialog) add nothing, however long they last.
  engine.post_focus(false);
  frame();
  engine.clock().advance_ms(60'000);
  engine.post_focus(true);
  frame();
  EXPECT_EQ(root->total_sec, 5);
  // Nor does a second focus gain after the time of the pause has been counted.
  engine.clock().advance_ms(60'000);
  engine.post_focus(true);
  frame();
  EXPECT_EQ(root->total_sec, 5);
  EXPECT_EQ(gate_count(), 0);
}

TEST_F(PauseAdsTest, ARewardedVideoOnScreenHoldsTheAdvertBack) {
  game::VideoAds::Instance(engine).isRewardStat = game::VideoAds::REWARD_PLAY_STAT::PLAYING;
  stay_away(12'000);
  stay_away(2'000);
  EXPECT_EQ(engine.log().count("現在リワード再生中なのでインステの再生を中止します。"), 2);
  EXPECT_EQ(root->total_sec, 14);
  EXPECT_EQ(gate_count(), 0);
  EXPECT_FALSE(view_shown());
}

TEST_F(PauseAdsTest, TheLimitComesFromThePreferencesAndTheCountCannotOverflow) {
  engine.service<eng::Preferences>().set_float("PAUSE_LIMIT_SECOUND", 2.5f);
  game::VideoAds::Instance(engine).isRewardStat = game::VideoAds::REWARD_PLAY_STAT::PLAYING;
  stay_away(3'000);
  EXPECT_EQ(root->total_sec, 3);
  EXPECT_TRUE(logged("現在リワード再生中"));
  stay_away(int64_t{1} << 50);  // far beyond what the count holds
  EXPECT_EQ(root->total_sec, INT_MAX);
  stay_away(10'000);
  EXPECT_EQ(root->total_sec, INT_MAX);
  game::VideoAds::Instance(engine).isRewardStat = game::VideoAds::REWARD_PLAY_STAT::STOP;
  stay_away(0);
  EXPECT_TRUE(logged("バックグラウンドに落ちて2.5秒経過したのでインステ動画を出す"));
}

}  // namespace
}  // namespace stagetest
