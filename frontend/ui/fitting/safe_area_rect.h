// Fits its element exactly to the screen's safe area on the first frame.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SafeAreaRect : public eng::Behaviour {
  ENGINE_CLASS(SafeAreaRect, eng::Behaviour)

 public:
  SafeAreaRect() = default;

 protected:
  void start() override;
};

}  // namespace game
