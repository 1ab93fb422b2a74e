// A marker circling its start position: 200 units round, once every pi seconds of game time.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace game {

class makerRotate : public eng::Behaviour {
  ENGINE_CLASS(makerRotate, eng::Behaviour)

 public:
  makerRotate() = default;

  float speed = 0;
  int radius = 0;
  eng::Vec2 defPosition;
  float x = 0, y = 0;

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
