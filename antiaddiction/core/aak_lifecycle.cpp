// Pause and focus notices to the kit.
#include "antiaddiction/core/aak_lifecycle.h"

#include "antiaddiction/core/anti_addiction_kit.h"
#include "antiaddiction/core/kit_log.h"

namespace game {

// Turns focus changes into the countdown's pause and resume, but only between a pause notice and
// its matching unpause, on an object that survives scene loads.
void AAKLifecycle::awake() {
  engine().keep_across_loads(object());
}

void AAKLifecycle::log_flags() {
  kit_debug(log(), std::string("AAKLifecycle isPause = ") + (isPause ? "true" : "false") +
                       ", isFocus = " + (isFocus ? "true" : "false"));
}

void AAKLifecycle::on_application_pause(bool paused) {
  isPause = paused;
  log_flags();
}

void AAKLifecycle::on_application_focus(bool focused) {
  isFocus = focused;
  log_flags();
  // Focus lost without a pause is only recorded and logged, so the countdown runs on.
  if (!isPause) return;
  focused ? AntiAddictionKit::onResume(engine()) : AntiAddictionKit::onPause(engine());
}

}  // namespace game
