// The advert facade.
#include "frontend/ads/video_ads.h"

#include "engine/assets/preferences.h"
#include "frontend/ads/game_ad_manager.h"
#include "frontend/sound/sound_manager.h"

namespace game {

// Passes advert requests on to GameAdManager and turns its callbacks into events for the stage
// code. RewardShow and InterstitialShow each hand over a success and a failure callback; the
// handlers store the result in a member and post the follow-up work to the main-thread queue,
// where the dispatch methods raise the event. The member is read when the event is raised, not
// when the work is posted, so a newer result replaces one still waiting.
const char* to_string(VideoAds::INTERSTITIAL_RESULT result) {
  return result == VideoAds::INTERSTITIAL_RESULT::CLOSE ? "CLOSE" : "FAILED";
}

template <typename Fn>
void VideoAds::post(Fn work) {
  // The queued task holds a Ref and tests it, so a facade destroyed before the queue drains turns
  // the task into a no-op.
  eng::Ref<VideoAds> self(this);
  engine().main_queue().post([self, work] {
    if (VideoAds* ads = self.get()) work(*ads);
  });
}

void VideoAds::awake_instance() { log().debug("動画初期化"); }

bool VideoAds::isAvailable_Reward() {
  return GameAdManager::Instance(engine()).IsVideoAdAvaliable();
}

void VideoAds::RewardShow(eng::Engine& engine) {
  VideoAds& ads = Instance(engine);
  ads.rewardState = {};
  eng::Ref<VideoAds> self(ads);
  GameAdManager::Instance(engine).ShowVideo(
      [self] {
        if (!self) return;
        // Earned runs before closed, so the reward event is queued ahead of the sound restore.
        self->HandleUserEarnedReward();
        self->HandleRewardedAdClosed();
      },
      [self] {
        if (self) self->HandleRewardedAdFailedToShow();
      });
}

// Asking changes the shared count, so ask once per advert opportunity. With a threshold of 3, the
// first three calls return false; the fourth brings the count to 4, sets it back to 0 and returns
// true.
bool VideoAds::isAvailable_Interstitial() {
  GameAdManager::Pacing& pacing = GameAdManager::pacing(engine());
  pacing.inst_count += 1;
  if (pacing.inst_count <= pacing.mDefaultInstCounter) return false;
  pacing.inst_count = 0;
  return true;
}

void VideoAds::InterstitialShow(eng::Engine& engine) {
  VideoAds& ads = Instance(engine);
  ads.log().debug("インタースティシャル動画再生します");
  // The mute is posted before the request, so a restore posted by either callback, even one that
  // runs at once, is queued behind it.
  ads.post([](VideoAds& self) { SoundManager::Instance(self.engine()).MuteOn(); });
  eng::Ref<VideoAds> self(ads);
  GameAdManager::Instance(engine).ShowInterstitial(
      [self] {
        if (self) self->HandleOnAdClosed();
      },
      [self] {
        if (self) self->HandleOnAdFailedToLoad();
      });
}

void VideoAds::dispatchRewardEvent() {
  log().debug("dispatchRewardEvent 呼ばれた");
  if (!onRewardHandler.empty()) onRewardHandler.raise(this, isRewardComplete);
}

void VideoAds::dispatchInterstitialEvent() {
  if (!onInterstitialHandler.empty()) onInterstitialHandler.raise(this, isInterstitialComplete);
}

void VideoAds::HandleUserEarnedReward() {
  log().debug("***HandleUserEarnedReward***");
  log().debug("リワード報酬付与します。");
  rewardState.reward = true;
  rewardState.close = true;
  isRewardComplete = REWARD_RESULT::SUCESS;
  post([](VideoAds& self) { self.dispatchRewardEvent(); });
  rewardState = {};
}

void VideoAds::HandleRewardedAdClosed() {
  log().debug("リワード閉じます");
  log().debug("報酬はすでに付与済みなので、ここでは結果を通知しません。");
  post([](VideoAds& self) {
    self.restore_sound();
    self.isRewardStat = REWARD_PLAY_STAT::STOP;
  });
  rewardState.close = true;
}

void VideoAds::HandleRewardedAdFailedToShow() {
  log().debug("リワード広告の表示に失敗しました。 ");
  isRewardComplete = REWARD_RESULT::FAILED;
  post([](VideoAds& self) { self.dispatchRewardEvent(); });
}

void VideoAds::HandleOnAdClosed() {
  log().debug("インタースティシャル閉じました");
  post([](VideoAds& self) { self.restore_sound(); });
  isInterstitialComplete = INTERSTITIAL_RESULT::CLOSE;
  post([](VideoAds& self) { self.dispatchInterstitialEvent(); });
}

void VideoAds::HandleOnAdFailedToLoad() {
  log().debug("広告の読み込みに失敗すると呼び出されます ");
  isInterstitialComplete = INTERSTITIAL_RESULT::FAILED;
  post([](VideoAds& self) { self.RetryInter(); });
  post([](VideoAds& self) { self.restore_sound(); });
  post([](VideoAds& self) { self.dispatchInterstitialEvent(); });
}

void VideoAds::RetryInter() {
  log().debug("インタースティシャル広告の読み込みに失敗しているのでリトライ === 回数" +
              std::to_string(interretrycnt) + "回目");
  // Starting from 0, five failures raise the count to 5; the sixth finds 5 and starts the 10 s
  // wait that sets it back to 0.
  if (interretrycnt <= 4) {
    interretrycnt += 1;
    return;
  }
  log().debug("インタースティシャル広告の読み込み　リトライが5回を超えたので読み込み停止します。");
  start_routine(InterRetry10(), "InterRetry10");
}

eng::Routine VideoAds::InterRetry10() {
  co_await eng::wait_seconds(10.0);
  log().debug("インタースティシャル読み込み停止から10秒経過したので再度リクエストします。");
  interretrycnt = 0;
}

void VideoAds::restore_sound() {
  // With no stored setting the value reads as "OFF", so the sound is unmuted after the advert.
  std::string mute =
      engine().service<eng::Preferences>().get_string(SoundManager::kMuteSettingKey, "OFF");
  SoundManager& sound = SoundManager::Instance(engine());
  if (mute == "OFF") {
    sound.MuteOff();
  } else {
    sound.MuteOn();
  }
}

}  // namespace game
