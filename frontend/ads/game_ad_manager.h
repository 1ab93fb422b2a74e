// `GameAdManager`: the game's advert policy and the only caller of the advert bridge and of the
// ad-settings request. It starts the bridge, fetches the publisher's ad settings, lays out and
// shows the banner, shows interstitials and rewarded videos, honours the flag that removes
// adverts and records advert results with the analytics tracker.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"
#include "vennix/ads/vennix_ad_template.h"
#include "vennix/core/singleton_mono.h"

namespace game {

class GameAdManager : public vennix::SingletonMono<GameAdManager> {
  ENGINE_CLASS(GameAdManager, eng::Behaviour)

 public:
  using AdAction = vennix::AdAction;

  // Typed preference keys.
  static constexpr const char* kAdRemoveKey = "vx_ad_remove";
  static constexpr const char* kInstIntervalKey = "inst_interval";

  // The pacing figures, one set per engine (a process runs one game): the consultations of the
  // interstitial gate since its last pass, the gate's threshold and the interstitial interval.
  struct Pacing : eng::EngineService {
    explicit Pacing(eng::Engine&) {}
    int32_t inst_count = 0;
    int32_t mDefaultInstCounter = 3;
    int32_t inst_interval = 180;
  };
  static Pacing& pacing(eng::Engine& engine) { return engine.service<Pacing>(); }
  static int32_t InstCounter(eng::Engine& engine) { return pacing(engine).mDefaultInstCounter; }

  // Reads the removal flag; unless adverts are removed, starts the bridge and requests adverts.
  void Init();
  void RequestAds();
  // Fetches the ad settings: a positive show rate replaces the gate's threshold, a positive
  // interval is stored. A failure is only logged.
  void FetchAdConfig();
  void ShowBanner();
  void RemoveBanner();
  // Hides the banner from the next frame for `seconds` + 1 seconds of game time.
  void HideBannerForSeconds(int seconds);
  // `close` runs when the interstitial closes (at once when the policy is not started or
  // adverts are removed), `failure` when it cannot be shown.
  void ShowInterstitial(AdAction close, AdAction failure);
  // `success` runs when the video grants its reward (at once when adverts are removed),
  // `failure` when it cannot be shown; with no video available the player is told so.
  void ShowVideo(AdAction success, AdAction failure);
  bool IsVideoAdAvaliable();
  bool CheckInterstitialTime();
  bool IsAdRemoved();
  void SetAdRemove(bool removed);
  void ReportCustomEvent(const std::string& eventId, const vennix::AdValueMap& valueMap);

  bool isInit = false;
  bool isAdRemoved = false;
  float mTimeLock = 0;

 private:
  eng::Routine HideBannerRoutine(int seconds);
};

}  // namespace game
