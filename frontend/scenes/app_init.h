// `AppInit`: the start-up readiness flag that the splash waits for; this build has no start-up
// checks to run, so it is complete as soon as it wakes.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class AppInit : public eng::Behaviour {
  ENGINE_CLASS(AppInit, eng::Behaviour)

 public:
  AppInit() = default;
  static void describe(eng::ClassBuilder<AppInit>& c) {
    c.property("isComplete", &AppInit::isComplete);
  }

  bool isComplete = false;

 protected:
  void awake() override { isComplete = true; }
};

}  // namespace game
