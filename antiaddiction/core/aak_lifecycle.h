// `AAKLifecycle`: the behaviour on the kit's hidden persistent object "AAKLifecycle" that hands
// the application's going away and coming back to the countdown: a focus change while paused.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class AAKLifecycle : public eng::Behaviour {
  ENGINE_CLASS(AAKLifecycle, eng::Behaviour)

 public:
  static constexpr const char* kObjectName = "AAKLifecycle";
  AAKLifecycle() = default;
  static void describe(eng::ClassBuilder<AAKLifecycle>&) {}

  bool isPause = false;
  bool isFocus = false;

 protected:
  void awake() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;

 private:
  void log_flags();
};

}  // namespace game
