// `ScrollSnap`: the paging component of a screen view. The area pager issue fills it in; the
// stage scene places it on the area view now.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class ScrollSnap : public eng::Behaviour {
  ENGINE_CLASS(ScrollSnap, eng::Behaviour)

 public:
  ScrollSnap() = default;
};

}  // namespace game
