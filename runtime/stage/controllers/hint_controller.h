// `HintController`: the hint window. The hints issue fills it in; the stage scene binds it now.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class HintController : public eng::Behaviour {
  ENGINE_CLASS(HintController, eng::Behaviour)

 public:
  HintController() = default;
};

}  // namespace game
