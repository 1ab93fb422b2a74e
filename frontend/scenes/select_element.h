// Marks a stage button of the stage select with the stage it stands for.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SelectElement : public eng::Behaviour {
  ENGINE_CLASS(SelectElement, eng::Behaviour)

 public:
  SelectElement() = default;

  // The stage's position: 0 for stage 1 to 12 for stage 13.
  int32_t index = 0;

  static void describe(eng::ClassBuilder<SelectElement>& c) {
    c.field("index", &SelectElement::index).property("index", &SelectElement::index);
  }
};

}  // namespace game
