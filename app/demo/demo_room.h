// Demo scene: the room's script; it greets in the log at its first frame.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace tivu {

class DemoRoom : public eng::Behaviour {
  ENGINE_CLASS(DemoRoom, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<DemoRoom>& c) { c.field("greeting", &DemoRoom::greeting); }

  std::string greeting;

 protected:
  void start() override { log().debug(greeting); }
};

}  // namespace tivu
