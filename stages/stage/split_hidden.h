// `SplitHidden`: marks a container of item views under the close-up root; the close-up's set-up
// moves the views it holds into "Hiddens".
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class SplitHidden : public eng::Behaviour {
  ENGINE_CLASS(SplitHidden, eng::Behaviour)

 public:
  SplitHidden() = default;
};

}  // namespace game
