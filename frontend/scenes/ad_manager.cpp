// Start-up splash of the title.
#include "frontend/scenes/ad_manager.h"

#include "engine/scene/scene_loader.h"
#include "engine/ui/rect_math.h"
#include "frontend/scenes/app_init.h"
#include "frontend/ui/my_fade.h"

namespace game {

namespace {
// Runs the splash from two independent conditions. In the title scene awake_instance places the
// splash and starts check_routine, which makes sure an AppInit exists and starts DestroyInitBg;
// meanwhile update counts game time and sets isWebviewComplete at the timeout. DestroyInitBg polls
// until AppInit is complete and that flag is set, then hands the splash to a myFade.
const char* flag(bool value) {
  return value ? "True" : "False";
}
}  // namespace

void AdManager::describe(eng::ClassBuilder<AdManager>& c) {
  c.field("TimeoutSec", &AdManager::TimeoutSec)
      .property("AppInitBgObj", &AdManager::AppInitBgObj)
      .property("isAppInit_complete", &AdManager::isAppInit_complete)
      .property("isadtime", &AdManager::isadtime)
      .property("isWebviewComplete", &AdManager::isWebviewComplete)
      .property("addTime", &AdManager::addTime);
}

AppInit* AdManager::app_init() const {
  return get_component<AppInit>();
}

void AdManager::awake_instance() {
  if (engine().active_scene_name() != kSplashScene) return;
  auto& loader = engine().service<eng::SceneLoader>();
  eng::PrefabPtr splash = loader.load_prefab(kSplashTemplate);
  eng::SceneObject* ui = engine().find("UI", true);
  // When either is absent no routine starts, so no AppInit is added from here either.
  if (!splash || !ui) {
    log().error("AdManager: the splash needs the template \"AppInitBg\" and the object \"UI\"");
    return;
  }
  if (eng::SceneObject* made = loader.instantiate(*splash, ui)) {
    eng::set_local_position(*made, {0, 0});
    AppInitBgObj = made;
  }
  log().debug("AppInitBg を貼り付け");
  start_routine(check_routine(), "check_routine");
}

eng::Routine AdManager::check_routine() {
  log().debug("AppTracking Complete === true");
  // A new AppInit sets isComplete as it wakes; one already on the object is kept, so there are
  // never two from this path.
  if (!app_init()) {
    object().add_component<AppInit>();
    start_routine(check(), "check");
  }
  start_routine(DestroyInitBg(), "DestroyInitBg");
  co_return;
}

eng::Routine AdManager::check() {
  auto complete = [this] { return app_init() && app_init()->isComplete; };
  if (!complete()) co_await eng::wait_until(complete);
  log().debug("*****中国向けは日本国内へのネット通信を削除*******");
}

eng::Routine AdManager::DestroyInitBg() {
  while (true) {
    // Looked up again on each pass, because the component can change during the wait between
    // passes.
    AppInit* init = app_init();
    log().debug("DestroyInitBgDestroyInitBgDestroyInitBg");
    log().debug(std::string("isAppInit_completee == ") + flag(isAppInit_complete));
    log().debug(std::string("AppInitAppInitAppInit == ") + flag(init && init->isComplete));
    if (init && init->isComplete && isWebviewComplete) break;
    // The check runs once a second, so with a 3 s timeout the fade may begin up to about a second
    // after the timer fires.
    co_await eng::wait_seconds(kRecheckSeconds);
  }
  // The title may have been left before the splash was due to go.
  if (!AppInitBgObj) co_return;
  log().debug("削除開始");
  myFade& fade = AppInitBgObj->add_component<myFade>();
  fade.speed = kSplashFadeSpeed;
  fade.isFadeOut = true;
  fade.isFinishDestroy = true;
}

void AdManager::update() {
  if (timed_out_) return;
  addTime += static_cast<float>(engine().time().delta_time());
  if (addTime >= TimeoutSec) {
    // Latches the timer, so the flag is set and logged once and addTime stops growing.
    timed_out_ = true;
    log().debug("タイムアウト Webview チェック終了");
    isWebviewComplete = true;
  }
}

}  // namespace game
