// Layout element marker: a child that takes part in its parent's grid layout (and counts as a
// page for paging scripts); `ignore_layout` leaves it where it is.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class LayoutElement : public Component {
  ENGINE_CLASS(LayoutElement, Component)

 public:
  LayoutElement() = default;
  static void describe(ClassBuilder<LayoutElement>& c) {
    c.field("ignore_layout", &LayoutElement::ignore_layout);
  }

  bool ignore_layout = false;
};

}  // namespace eng
