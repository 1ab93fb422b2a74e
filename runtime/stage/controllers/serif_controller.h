// `SerifController`: the dialogue. For now only the sheet load the stage root asks for; the
// dialogue issue fills in parsing, playing blocks and the stage hooks.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SerifController : public eng::Behaviour {
  ENGINE_CLASS(SerifController, eng::Behaviour)

 public:
  SerifController() = default;
  static void describe(eng::ClassBuilder<SerifController>& c) {
    c.op("loadSerif", &SerifController::loadSerif);
  }

  // Loads the dialogue sheet for the stage (the number is only logged).
  void loadSerif(int stage) { log().debug("loadSerif === " + std::to_string(stage)); }
};

}  // namespace game
