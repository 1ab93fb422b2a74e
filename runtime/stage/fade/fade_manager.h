// `FadeManager`: the persistent scene fader. Every scene change after the boot scene goes
// through `LoadScene`: a full-screen overlay darkens, the scene loads, an interstitial may show
// while the screen stays dark (from stage 6 on, unless the scene left is the title, ending or
// stage select), then the overlay lightens over a fixed 1 s. It also fades UI images out.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"
#include "frontend/ads/video_ads.h"
#include "runtime/util/singleton.h"

namespace eng {
class Image;
}

namespace game {

class FadeDebugList;

class FadeManager : public Singleton<FadeManager> {
  ENGINE_CLASS(FadeManager, Singleton<FadeManager>)

 public:
  static constexpr double kFadeInSeconds = 1.0;
  static constexpr int kInterstitialFromStage = 6;

  FadeManager();
  ~FadeManager() override;
  static void describe(eng::ClassBuilder<FadeManager>& c);

  // Scenes after which no interstitial is considered.
  const std::vector<std::string> NoInterstitialSceneNames{"TitleScene", "EndingScene",
                                                          "StageSelectScene"};
  // The active scene when the last `LoadScene` began.
  std::string OldScene;
  bool isInterstitial = false;
  // Opacity of the overlay, 0 to 1.
  float fadeAlpha = 0;
  // The overlay is drawn while true.
  bool isFading = false;
  // Its alpha is replaced by `fadeAlpha` at every draw.
  eng::Color fadeColor{0, 0, 0, 1};
  // Shows the debug scene list while no fade runs.
  bool DebugMode = false;
  // Raised when an image fade-out ends.
  eng::Event<> CompleteFadeOutHandler;

  // Begins a transition to `scene` with a fade-out of `interval` seconds; returns at once. A
  // request made while a transition runs is ignored (logged).
  void LoadScene(const std::string& scene, float interval);
  // The same with a white overlay; after the load the new scene's "UI"/"Screen" slides up into
  // place over 1 s while the overlay lightens. No interstitial is considered.
  void MiniLoadScene(const std::string& scene, float interval);
  // Fades the image's alpha from 1 to 0 over `interval` seconds, then raises
  // `CompleteFadeOutHandler`. Callers may start it as a routine on the fader themselves.
  eng::Routine TransFadeOut(eng::Ref<eng::Image> image, float interval);
  // Starts `TransFadeOut` on the fader.
  void FadeOutImage(eng::Ref<eng::Image> image, float interval);

  // From `LoadScene` until its fade-in has ended.
  bool transitioning() const { return transitioning_; }

 protected:
  void on_gui() override;
  void on_destroy() override;

 private:
  // Fades out, requests the load, and ends the transition when the scene did not load.
  eng::Routine TransScene(std::string scene, float interval);
  void OnSceneLoaded();
  void InterstitialCall();
  void InterstitialHandler(VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result);
  void StartFadeIn();
  eng::Routine OnSceneLoadedAds();
  void SlideScreenIn();
  void drop_scene_loaded();
  void drop_interstitial();

  bool transitioning_ = false;
  bool mini_ = false;  // the running transition is a `MiniLoadScene`
  int scene_loaded_token_ = 0;
  eng::Ref<VideoAds> ads_;  // the facade whose result the fader waits for
  int ads_token_ = 0;
  std::unique_ptr<FadeDebugList> debug_list_;
};

}  // namespace game
