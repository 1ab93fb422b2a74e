// `AdManager`: lays the start-up splash over the title and removes it once start-up is complete
// and 3 s of game time have passed. It lives on across scene loads and does nothing more there.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

class AppInit;

class AdManager : public Singleton<AdManager> {
  ENGINE_CLASS(AdManager, Singleton<AdManager>)

 public:
  static constexpr const char* kSplashTemplate = "AppInitBg";
  static constexpr const char* kSplashScene = "TitleScene";
  static constexpr float kSplashFadeSpeed = 0.03f;
  static constexpr double kRecheckSeconds = 1.0;

  AdManager() = default;
  static void describe(eng::ClassBuilder<AdManager>& c);

  // The splash laid over the title.
  eng::Ref<eng::SceneObject> AppInitBgObj;
  bool isAppInit_complete = false;  // only logged
  bool isadtime = false;
  bool isWebviewComplete = false;
  float addTime = 0;
  float TimeoutSec = 3;

 protected:
  void awake_instance() override;
  void update() override;

 private:
  eng::Routine check_routine();
  eng::Routine check();
  eng::Routine DestroyInitBg();
  AppInit* app_init() const;

  bool timed_out_ = false;  // the per-frame timer has fired
};

}  // namespace game
