// The advert facade: the shared pacing gate, reward and interstitial results raised exactly
// once on a later main-thread turn, the mute before the restore, and adverts removed.
#include "frontend/ads/video_ads.h"

#include "frontend/ads/game_ad_manager.h"
#include "frontend/sound/sound_manager.h"
#include "engine/assets/preferences.h"
#include "tests/frontend/ads_fixture.h"
#include "vennix/prefs/x_player_prefs.h"

namespace game {
namespace {

using REWARD = VideoAds::REWARD_RESULT;
using INTER = VideoAds::INTERSTITIAL_RESULT;

// Results reach the fixture through the two subscribed handlers and gather in the vectors, so a
// test checks both which result came and how often it came. A missing result shows as an empty
// vector, and a second raise as an extra element.
class AdsFacadeTest : public adstest::AdsTest {
 public:
  // Public because a test body is a class derived from this one and names the handler as
  // &AdsFacadeTest::OnInterstitial when it unsubscribes; C++ refuses that for a protected member.
  void OnReward(VideoAds*, REWARD result) { rewards.push_back(result); }
  void OnInterstitial(VideoAds*, INTER result) { interstitials.push_back(result); }

 protected:
  VideoAds& ads() { return VideoAds::Instance(engine); }
  GameAdManager& policy() { return GameAdManager::Instance(engine); }

  // Asks for a video the way the hint window does: subscribe right after the request.
  void reward_show() {
    VideoAds::RewardShow(engine);
    // Subscribing after the request works only because the result waits for a later frame. A
    // result raised inside RewardShow would find no handler and be lost.
    ads().onRewardHandler.add(this, &AdsFacadeTest::OnReward);
  }
  void interstitial_show() {
    VideoAds::InterstitialShow(engine);
    ads().onInterstitialHandler.add(this, &AdsFacadeTest::OnInterstitial);
  }
  int adevents(const char* key) {
    int n = 0;
    // The comparison and the key test form one bool that adds 0 or 1, so an event counts once, and
    // only when it has both the name and the key.
    for (auto& e : analytics().events) n += e.name == "adevent" && e.params.contains(key);
    return n;
  }

  std::vector<REWARD> rewards;
  std::vector<INTER> interstitials;
};

TEST_F(AdsFacadeTest, PacingGatePassesEveryFourthCallWhoeverAsks) {
  std::vector<bool> answers;
  // With the default threshold of 3 the gate refuses three calls, passes the fourth and starts
  // counting again, which gives passes at calls 4 and 8.
  for (int i = 0; i < 8; ++i) answers.push_back(ads().isAvailable_Interstitial());
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false, false, false, true}));

  // The fader, the stage root and the menu each ask the one facade of the run.
  VideoAds& fader_view = VideoAds::Instance(engine);
  EXPECT_FALSE(fader_view.isAvailable_Interstitial());
  EXPECT_FALSE(VideoAds::Instance(engine).isAvailable_Interstitial());
  EXPECT_FALSE(ads().isAvailable_Interstitial());
  // The pass at the eighth call reset the count, so these three refusals bring it to 3 and the
  // next call passes, whichever reference asks.
  EXPECT_EQ(GameAdManager::pacing(engine).inst_count, 3);
  EXPECT_TRUE(VideoAds::Instance(engine).isAvailable_Interstitial());
  EXPECT_TRUE(side->ad_calls.empty()) << "the gate asks the advert layer nothing";
}

TEST_F(AdsFacadeTest, RewardSuccessIsRaisedOnceOnALaterFrameBeforeTheSoundRestore) {
  policy().Init();
  reward_show();
  EXPECT_TRUE(rewards.empty());
  // Stepping frames gives the raise its later turn; the check just above proves that nothing
  // arrived during the request itself.
  frames(4);
  ASSERT_EQ(rewards, (std::vector<REWARD>{REWARD::SUCESS}));
  EXPECT_EQ(ads().isRewardStat, VideoAds::REWARD_PLAY_STAT::STOP);
  EXPECT_EQ(adevents("ad_video_show_success"), 1);
  int raised = line_of("dispatchRewardEvent 呼ばれた");
  int restored = line_of("SoundManager.fukki?");
  // line_of gives -1 for a line that was never logged, and any found line is greater than -1.
  // Without this check the order test below could pass with no raise in the log.
  EXPECT_GE(raised, 0);
  EXPECT_GT(restored, raised);
  // Ten more frames leave room for a late duplicate, which would make the size 2.
  frames(10);
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdsFacadeTest, RewardThatCannotBeShownFails) {
  policy().Init();
  // The answer has to be scripted before the show, because the show is what uses it up.
  side->script_ad_answer(platform::AdAnswer::failed());
  reward_show();
  frames(4);
  EXPECT_EQ(rewards, (std::vector<REWARD>{REWARD::FAILED}));
  EXPECT_TRUE(logged("リワード広告の表示に失敗しました。 "));
  EXPECT_EQ(adevents("ad_video_show_success"), 0);
}

TEST_F(AdsFacadeTest, NoVideoAvailableAlertsRequestsAnotherAndFails) {
  // Puts an empty bundle under the name that the fixture filled with VXAdConfigData.json, so the
  // request ends in an alert and FAILED without any scripted answer. It is done before Init so
  // that the policy starts without the configuration.
  engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
      "resources", std::map<std::string, std::string>{}));
  policy().Init();
  reward_show();
  frames(2);
  EXPECT_EQ(rewards, (std::vector<REWARD>{REWARD::FAILED}));
  ASSERT_EQ(side->alerts.size(), 1u);
  EXPECT_EQ(side->alerts[0].title, "网络错误");
  EXPECT_EQ(side->alerts[0].text, "暂时无法显示广告，请稍后重试");
}

TEST_F(AdsFacadeTest, InterstitialMutesFirstAndEndsOnceWithClose) {
  policy().Init();
  interstitial_show();
  EXPECT_TRUE(interstitials.empty());
  frames(4);
  ASSERT_EQ(interstitials, (std::vector<INTER>{INTER::CLOSE}));
  int muted = line_of("SoundManager.chudan?");
  int restored = line_of("SoundManager.fukki?");
  // Same guard as for the reward: a mute that was never logged would give -1 and let the order
  // check pass.
  EXPECT_GE(muted, 0);
  EXPECT_GT(restored, muted);
  EXPECT_FALSE(SoundManager::Instance(engine).isPause);
  EXPECT_EQ(adevents("ad_inst_show_success"), 1);
  frames(10);
  EXPECT_EQ(interstitials.size(), 1u);
}

TEST_F(AdsFacadeTest, InterstitialFailureCountsAndRestoresTheSound) {
  policy().Init();
  // One failed answer for each of the six shows below, queued up front.
  for (int i = 0; i < 6; ++i) side->script_ad_answer(platform::AdAnswer::failed());
  for (int i = 0; i < 6; ++i) {
    interstitial_show();
    frames(3);
    // interstitial_show subscribes on each round, so the handler is taken off again here; this
    // keeps one subscription per show and one result per failure.
    ads().onInterstitialHandler.remove(this, &AdsFacadeTest::OnInterstitial);
  }
  EXPECT_EQ(interstitials, std::vector<INTER>(6, INTER::FAILED));
  EXPECT_TRUE(logged("インタースティシャル広告の読み込みに失敗しているのでリトライ === 回数0回目"));
  EXPECT_TRUE(logged("インタースティシャル広告の読み込みに失敗しているのでリトライ === 回数5回目"));
  EXPECT_TRUE(logged("リトライが5回を超えたので読み込み停止します。"));
  EXPECT_FALSE(SoundManager::Instance(engine).isPause);
  // The first failure logs retry 0 and the sixth logs retry 5, so the counter stands at 5 when
  // loading stops.
  EXPECT_EQ(ads().interretrycnt, 5);
  // Just past the ten-second pause; the new request also puts the retry counter back to 0.
  engine.advance(10.1);
  EXPECT_TRUE(logged("インタースティシャル読み込み停止から10秒経過したので再度リクエストします。"));
  EXPECT_EQ(ads().interretrycnt, 0);
  EXPECT_EQ(adevents("ad_inst_show_success"), 0);
}

TEST_F(AdsFacadeTest, MuteSettingOnKeepsTheSoundMutedAfterAnAdvert) {
  engine.service<eng::Preferences>().set_string(SoundManager::kMuteSettingKey, "ON");
  policy().Init();
  interstitial_show();
  frames(4);
  EXPECT_EQ(interstitials, (std::vector<INTER>{INTER::CLOSE}));
  EXPECT_TRUE(SoundManager::Instance(engine).isPause);
  // The restore must be absent from the log altogether; isPause alone would not show a restore
  // that was followed by another mute.
  EXPECT_FALSE(logged("SoundManager.fukki?"));
}

TEST_F(AdsFacadeTest, AdvertsRemovedSucceedAtOnceWithoutTheBridge) {
  // Set before Init, which leaves isInit false when the removal flag is on.
  vennix::XPlayerPrefs::SetInt(engine, GameAdManager::kAdRemoveKey, 1);
  policy().Init();
  policy().ShowBanner();
  EXPECT_FALSE(policy().isInit);
  reward_show();
  interstitial_show();
  // Even with nothing to play the results wait for the next frame, so callers that subscribe after
  // the request still get them.
  EXPECT_TRUE(rewards.empty());
  EXPECT_TRUE(interstitials.empty());
  frame();
  EXPECT_EQ(rewards, (std::vector<REWARD>{REWARD::SUCESS}));
  EXPECT_EQ(interstitials, (std::vector<INTER>{INTER::CLOSE}));
  EXPECT_TRUE(logged("video ad is removed, pass"));
  EXPECT_TRUE(logged("GameAdManager is not init, return"));
  EXPECT_TRUE(logged("SoundManager.chudan?"));
  EXPECT_FALSE(SoundManager::Instance(engine).isPause) << "the restore follows the mute";
  EXPECT_TRUE(side->ad_calls.empty()) << "no bridge start, no banner";
  EXPECT_FALSE(logged("GameAdManager init"));
}

}  // namespace
}  // namespace game
