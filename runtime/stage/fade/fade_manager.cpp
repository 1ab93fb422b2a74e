// The scene fader: transitions, the interstitial gate after a load, image fade-outs, the overlay.
#include "runtime/stage/fade/fade_manager.h"

#include <algorithm>

#include "engine/tween/screen_fill.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/scenes/stage_manager.h"
#include "frontend/ui/utilitie.h"
#include "runtime/stage/fade/fade_debug_list.h"
#include "runtime/stage/stage_number.h"

namespace game {

namespace {
constexpr eng::Color kMiniColor{1, 1, 1, 1};
constexpr eng::Vec2 kMiniSlideFrom{0, -1000};
constexpr eng::Vec2 kMiniSlideTo{0, 0};
constexpr double kMiniSlideSeconds = 1.0;

// t / interval within 0 to 1; a fade of no length is complete at once.
float progress(double t, double interval) {
  // The early return also avoids a division by zero. Otherwise 0.5 of 2 seconds gives 0.25, and a
  // time past the end stays at 1.
  if (interval <= 0) return 1.0f;
  return static_cast<float>(std::clamp(t / interval, 0.0, 1.0));
}
}  // namespace

FadeManager::FadeManager() = default;
// Defined here, where `FadeDebugList` is a complete type, as destroying the owned list requires.
FadeManager::~FadeManager() = default;

void FadeManager::describe(eng::ClassBuilder<FadeManager>& c) {
  c.field("fadeColor", &FadeManager::fadeColor)
      .field("DebugMode", &FadeManager::DebugMode)
      .property("isFading", &FadeManager::isFading)
      .property("fadeAlpha", &FadeManager::fadeAlpha)
      .property("isInterstitial", &FadeManager::isInterstitial)
      .property("OldScene", &FadeManager::OldScene)
      .op("LoadScene", &FadeManager::LoadScene)
      .op("MiniLoadScene", &FadeManager::MiniLoadScene)
      .op("FadeOutImage", &FadeManager::FadeOutImage);
}

// ---- transitions

void FadeManager::LoadScene(const std::string& scene, float interval) {
  // The flag stays set from here to the end of the fade-in, so a second request is dropped, not
  // queued.
  if (transitioning_) {
    log().warning("FadeManager: LoadScene(\"" + scene +
                  "\") ignored: a scene transition is running");
    return;
  }
  // Taken before the load, while the scene being left is still the active one. If that scene is on
  // the skip list, no advert follows the load.
  OldScene = engine().active_scene_name();
  const auto& skip = NoInterstitialSceneNames;
  isInterstitial = std::find(skip.begin(), skip.end(), OldScene) == skip.end();
  transitioning_ = true;
  mini_ = false;
  start_routine(TransScene(scene, interval), "TransScene");
}

void FadeManager::MiniLoadScene(const std::string& scene, float interval) {
  if (transitioning_) {
    log().warning("FadeManager: MiniLoadScene(\"" + scene +
                  "\") ignored: a scene transition is running");
    return;
  }
  OldScene = engine().active_scene_name();
  transitioning_ = true;
  // `isInterstitial` is left alone, because a mini transition returns in `OnSceneLoaded` before
  // that flag is read.
  mini_ = true;
  start_routine(TransScene(scene, interval), "TransScene");
}

// `scene` is taken by value because the routine outlives the call that started it.
eng::Routine FadeManager::TransScene(std::string scene, float interval) {
  isFading = true;
  double t = 0;
  // The test includes the end, so an interval of 0 still draws one frame, at full alpha. With 1
  // second and steps of 0.5 the alphas are 0, 0.5 and 1.
  while (t <= interval) {
    fadeAlpha = progress(t, interval);
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  log().debug("TransSceneTransSceneTransScene");
  eng::Ref<FadeManager> self(this);
  // Subscribed before the load is requested, so the notice cannot be missed. `OnSceneLoaded` sets
  // the token back to 0, which is how the check after the wait knows that the scene arrived.
  scene_loaded_token_ = engine().scene_loaded.add([self](const std::string&) {
    if (FadeManager* fader = self.get()) fader->OnSceneLoaded();
  });
  engine().load_scene(scene);
  // A load is applied at the start of the next frame; when no loaded notice came by then, the
  // scene does not exist and the screen must not stay dark.
  co_await eng::next_frame();
  if (scene_loaded_token_ == 0) co_return;
  drop_scene_loaded();
  log().error("FadeManager: scene \"" + scene + "\" did not load; fading back in");
  StartFadeIn();
}

void FadeManager::OnSceneLoaded() {
  // Dropped first, so that one transition handles one notice. Every path from here must end in
  // `StartFadeIn`, directly or through the advert's result, because only the fade-in clears
  // `transitioning_` and lifts the overlay.
  drop_scene_loaded();
  log().debug("OnSceneLoadedOnSceneLoaded");
  if (mini_) {
    SlideScreenIn();
    StartFadeIn();
    return;
  }
  StageManager* holder = live_stage_manager(engine());
  if (!holder) {
    log().warning("FadeManager: no StageManager after the load; fading in without an advert");
    StartFadeIn();
    return;
  }
  log().debug("stagenum ==== " + std::to_string(holder->stageno));
  // The limit itself counts: a stage number equal to `kInterstitialFromStage` already qualifies.
  if (holder->stageno >= kInterstitialFromStage && isInterstitial) {
    InterstitialCall();
  } else {
    log().debug("インステ動画再生しません。");
    StartFadeIn();
  }
}

void FadeManager::InterstitialCall() {
  VideoAds& ads = VideoAds::Instance(engine());
  if (!ads.isAvailable_Interstitial()) {
    log().debug("インタースティシャル動画在庫なし");
    StartFadeIn();
    return;
  }
  VideoAds::InterstitialShow(engine());
  // The facade raises the result on a later main-thread turn, so subscribing now loses nothing.
  eng::Ref<FadeManager> self(this);
  // The sender is kept with the token, since both are needed to unsubscribe. `isFading` is still
  // true, so the overlay stays up until the result arrives.
  ads_ = ads;
  ads_token_ =
      ads.onInterstitialHandler.add([self](VideoAds* sender, VideoAds::INTERSTITIAL_RESULT result) {
        if (FadeManager* fader = self.get()) fader->InterstitialHandler(sender, result);
      });
}

void FadeManager::InterstitialHandler(VideoAds*, VideoAds::INTERSTITIAL_RESULT result) {
  drop_interstitial();
  log().debug(std::string("INTERSTITIAL_RESULT === ") + to_string(result));
  // Cleared whatever the result was. A failed advert fades in just like a closed one, but sends no
  // log event.
  isInterstitial = false;
  if (result == VideoAds::INTERSTITIAL_RESULT::FAILED) {
    log().debug("Interstitial動画再生できません。");
    StartFadeIn();
    return;
  }
  log().debug("Interstitial動画再生 Close。");
  StartFadeIn();
  Utilitie::FireLog(engine(), "InterstitiailCall");
}

void FadeManager::StartFadeIn() {
  start_routine(OnSceneLoadedAds(), "OnSceneLoadedAds");
}

eng::Routine FadeManager::OnSceneLoadedAds() {
  // A fixed length, whatever interval the fade-out had.
  double t = 0;
  while (t <= kFadeInSeconds) {
    fadeAlpha = 1.0f - progress(t, kFadeInSeconds);
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  // The last alpha drawn may be a little above 0, as the frame steps rarely hit the end exactly;
  // clearing `isFading` stops the fill altogether. `mini_` is cleared only now because `on_gui`
  // picks the colour by it during the fade.
  isFading = false;
  transitioning_ = false;
  mini_ = false;
}

void FadeManager::SlideScreenIn() {
  eng::SceneObject* screen = engine().find("UI/Screen");
  if (!screen) return;
  // The screen is put at y = -1000 first and then moves to 0 within a second, alongside the
  // fade-in. Without a "UI/Screen" object only the fade runs.
  eng::set_local_position(*screen, kMiniSlideFrom);
  engine().service<eng::TweenManager>().local_move(*screen, kMiniSlideTo, kMiniSlideSeconds);
}

// ---- image fade-out

eng::Routine FadeManager::TransFadeOut(eng::Ref<eng::Image> image, float interval) {
  isFading = true;
  double t = 0;
  while (t <= interval) {
    // The image may be destroyed during the fade, so it is looked up every frame. The timing runs
    // on without it and the completion handler is still raised.
    if (eng::Image* target = image.get()) target->set_alpha(1.0f - progress(t, interval));
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  // Cleared before the handlers run, so they see the fade as finished.
  isFading = false;
  if (!CompleteFadeOutHandler.empty()) CompleteFadeOutHandler.raise();
}

void FadeManager::FadeOutImage(eng::Ref<eng::Image> image, float interval) {
  start_routine(TransFadeOut(std::move(image), interval), "TransFadeOut");
}

// ---- drawing

void FadeManager::on_gui() {
  if (isFading) {
    eng::Color color = mini_ ? kMiniColor : fadeColor;
    color.a = fadeAlpha;
    // An ordinary transition also writes the alpha into the `fadeColor` field, while the mini one
    // works on a copy of its constant colour.
    if (!mini_) fadeColor.a = fadeAlpha;
    engine().service<eng::ScreenFill>().fill(color);
  }
  const bool show_list = DebugMode && !isFading;
  // Built at the first pass that needs it, then kept. While a fade runs the list is hidden, not
  // destroyed.
  if (show_list && !debug_list_) debug_list_ = std::make_unique<FadeDebugList>(*this);
  if (debug_list_) debug_list_->show(show_list);
}

// ---- subscriptions

void FadeManager::drop_scene_loaded() {
  // Token 0 means no subscription, so this can be called again without effect.
  if (scene_loaded_token_ != 0) engine().scene_loaded.remove(scene_loaded_token_);
  scene_loaded_token_ = 0;
}

void FadeManager::drop_interstitial() {
  // The Ref is empty when no advert is awaited or the sender is gone; then there is nothing to
  // unsubscribe from.
  if (VideoAds* ads = ads_.get()) ads->onInterstitialHandler.remove(ads_token_);
  ads_ = nullptr;
  ads_token_ = 0;
}

void FadeManager::on_destroy() {
  // The fader may be destroyed while a load or an advert is pending, so both subscriptions are
  // dropped here too.
  drop_scene_loaded();
  drop_interstitial();
}

}  // namespace game
