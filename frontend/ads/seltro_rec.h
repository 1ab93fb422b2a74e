// `SeltroRec`: the publisher edition's start-up object, persistent from the first scene on. Once
// per process it starts the framework's trackers, the typed preferences file, the application
// state notices and the game's advert policy, shows the banner after 8 s and starts the
// anti-addiction kit with its login after 6 s (both in game time). It is the game's side of the
// kit's callback, and after a successful login it counts the start and may open the rating
// prompt or the recommendation panel.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/routine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SeltroRec : public eng::Behaviour {
  ENGINE_CLASS(SeltroRec, eng::Behaviour)

 public:
  static constexpr const char* kStartTimesKey = "APPSTART_TIMES";
  static constexpr int32_t kMaxStartTimes = 100;
  static constexpr double kBannerDelay = 8.0;
  static constexpr double kFcmDelay = 6.0;
  static constexpr double kRateDelay = 2.0;
  static constexpr const char* kRefocusActionName = "SeltroRec->OnGameRefocused";

  SeltroRec() = default;
  static void describe(eng::ClassBuilder<SeltroRec>& c);

  // The cached instance, else the first one of the loaded scenes; none logs "SeltroRecis nothing".
  static SeltroRec* Instance(eng::Engine& engine);

  void ShowBanner();
  void fcm();
  void Login();
  void onAntiAddictionResult(int32_t resultCode, const std::string& msg);
  void onQuitGameProcess();
  void DeleteAllRealName();
  eng::Routine TryRateStars();
  static void ShowSeltroAd(eng::Engine& engine);
  void OnGameRefocused();

  // The start count of the last rating check.
  int32_t app_start_times = 0;
  bool isShownAd = false;
  int32_t count = 0;

 protected:
  void awake() override;

 private:
  eng::Routine call_after(double seconds, void (SeltroRec::*call)());
};

}  // namespace game
