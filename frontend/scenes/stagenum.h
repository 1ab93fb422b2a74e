// A label of the stage scene that shows the number of the running stage.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class Stagenum : public eng::Behaviour {
  ENGINE_CLASS(Stagenum, eng::Behaviour)

 public:
  Stagenum() = default;
  static void describe(eng::ClassBuilder<Stagenum>& c);

  // The number shown, read from the stage director on the first frame.
  int32_t cnt = 0;

 protected:
  void start() override;
};

}  // namespace game
