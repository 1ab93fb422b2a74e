// `VideoAds`: the advert facade of the stage code: availability tests, the interstitial pacing
// gate shared by every caller, showing a rewarded video or an interstitial, muting and restoring
// the sound around adverts, and the result events, always raised on a later main-thread turn.
#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

class VideoAds : public Singleton<VideoAds> {
  ENGINE_CLASS(VideoAds, Singleton<VideoAds>)

 public:
  enum class REWARD_RESULT { SUCESS = 0, STOP = 1, FAILED = 2 };
  enum class REWARD_PLAY_STAT { PLAYING = 0, STOP = 1 };
  enum class INTERSTITIAL_RESULT { CLOSE = 0, FAILED = 1 };
  struct RewardState {
    bool reward = false;
    bool close = false;
    bool failed = false;
  };

  VideoAds() = default;

  bool isAvailable_Reward();
  static void RewardShow(eng::Engine& engine);
  // The pacing gate: every call counts; the call after the threshold passes and starts the
  // count again. No question to the advert layer.
  bool isAvailable_Interstitial();
  static void InterstitialShow(eng::Engine& engine);

  void dispatchRewardEvent();
  void dispatchInterstitialEvent();

  REWARD_RESULT isRewardComplete = REWARD_RESULT::FAILED;
  REWARD_PLAY_STAT isRewardStat = REWARD_PLAY_STAT::STOP;
  INTERSTITIAL_RESULT isInterstitialComplete = INTERSTITIAL_RESULT::CLOSE;
  RewardState rewardState;
  int32_t interretrycnt = 0;

  // (sender, result); subscribers remove themselves with the same target and method.
  eng::Event<VideoAds*, REWARD_RESULT> onRewardHandler;
  eng::Event<VideoAds*, INTERSTITIAL_RESULT> onInterstitialHandler;

 protected:
  void awake_instance() override;

 private:
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void HandleRewardedAdFailedToShow();
  void HandleOnAdClosed();
  void HandleOnAdFailedToLoad();
  void RetryInter();
  eng::Routine InterRetry10();
  // The sound after an advert: "MUTESETTING" "OFF" unmutes, anything else keeps it muted.
  void restore_sound();
  // Runs `work` on this facade at the next drain of the main-thread queue.
  template <typename Fn>
  void post(Fn work);
};

const char* to_string(VideoAds::INTERSTITIAL_RESULT result);

}  // namespace game
