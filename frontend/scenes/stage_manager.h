// The persistent holder of the current stage number, shared by the stage select, the stage
// scene, the scene fader and the stage director.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/util/singleton.h"

namespace game {

class StageManager : public Singleton<StageManager> {
  ENGINE_CLASS(StageManager, Singleton<StageManager>)

 public:
  StageManager() = default;

  // The stage to play, counted from 1. The scene that holds the object gives the first value;
  // a holder made on first use starts at stage 1, as the stage scene expects.
  int stageno = 1;

  static void describe(eng::ClassBuilder<StageManager>& c) {
    c.field("stageno", &StageManager::stageno).property("stageno", &StageManager::stageno);
  }
};

}  // namespace game
