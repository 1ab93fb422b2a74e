// `VennixAppRate`: the rate-app hook. It opens no rating dialog: `ShowRateApp` only logs, and
// the application notices only log the new flags.
#pragma once

#include "engine/reflect/class_registry.h"
#include "vennix/core/singleton_mono.h"

namespace vennix {

class VennixAppRate : public SingletonMono<VennixAppRate> {
  ENGINE_CLASS(VennixAppRate, eng::Behaviour)
 public:
  // Read by nothing; kept with the class.
  static constexpr int UsesUntilPrompt = 4;
  static constexpr int DaysUntilPrompt = 0;
  static constexpr int SignificantEventsUntilPrompt = 1;
  static constexpr int TimeBeforeReminding = 1;

  // Sets `isPCEditor` unless the code runs outside the editor on Android or iPhone.
  static void Init(eng::Engine& engine);
  // Warning "Show RateApp" on Android outside the editor; elsewhere a debug line.
  static void ShowRateApp(eng::Engine& engine);
  static bool isPCEditor(eng::Engine& engine);

  bool isPause = false;
  bool isFocus = false;

 protected:
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;

 private:
  void log_flags();
};

}  // namespace vennix
