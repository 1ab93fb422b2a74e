// `WaitAdview`: the "please wait" view of the stage scene. Once armed it counts 2.0 s of game
// time (standing still while the time scale is 0), then asks for an interstitial, hides itself
// and reports the interstitial's result in the log.
#pragma once

#include "engine/reflect/class_registry.h"
#include "frontend/ads/video_ads.h"

namespace game {

class WaitAdview : public eng::Behaviour {
  ENGINE_CLASS(WaitAdview, eng::Behaviour)

 public:
  static constexpr double kWaitSeconds = 2.0;

  static void describe(eng::ClassBuilder<WaitAdview>& c);

  // The caller shows the view's object first.
  void StartPauseAds();
  void InterstitialCall();
  void InterstitialHandler(VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result);
  void Interstitiaclose();
  void Interstitialng();

  float addTime = 0;
  bool isadtime = false;

 protected:
  void start() override;
  void update() override;
  void on_destroy() override;

 private:
  eng::Ref<VideoAds> subscribed_;  // the facade this view listens to, once it asked
};

}  // namespace game
