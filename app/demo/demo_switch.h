// Demo scene: a switch that turns its target on and off and counts the presses in a preference.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace tivu {

class DemoSwitch : public eng::Behaviour {
  ENGINE_CLASS(DemoSwitch, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<DemoSwitch>& c);

  eng::Ref<eng::SceneObject> target;
  std::string counter_key = "DEMO_PRESSES";

  // Reached by a press (the play command "tap", or a button bound to it).
  void on_press();
};

}  // namespace tivu
