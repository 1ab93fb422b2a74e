// The input blocker: a full-screen object that catches taps while it is up, and hides itself
// after `Limitsecound` seconds of scaled time.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class Bloker : public eng::Behaviour {
  ENGINE_CLASS(Bloker, eng::Behaviour)

 public:
  float addTime = 0.0f;
  float Limitsecound = 0.5f;

  // Raises the blocker. Showing it again while it is up does not lengthen the block.
  void BlokerShow();

  static void describe(eng::ClassBuilder<Bloker>& c) {
    c.op("BlokerShow", &Bloker::BlokerShow).field("Limitsecound", &Bloker::Limitsecound);
  }

 protected:
  void update() override;
};

}  // namespace game
