// `LiteAnimation`: the title's two swinging lights, its children "lite1" and "lite2", each
// turning back and forth about Z without end.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class LiteAnimation : public eng::Behaviour {
  ENGINE_CLASS(LiteAnimation, eng::Behaviour)

 public:
  static constexpr double kDelaySeconds = 0.5;
  static constexpr double kTurnSeconds = 6.0;

  LiteAnimation() = default;
  static void describe(eng::ClassBuilder<LiteAnimation>&) {}

 protected:
  void start() override;

 private:
  // Turns the child to `first`, then to `second`, over and over after the initial delay.
  void swing(const char* child, float first, float second);
};

}  // namespace game
