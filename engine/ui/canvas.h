// Canvas: the root of a group of UI graphics drawn and hit-tested together. Canvases are ordered
// by sorting layer, then sorting order, then tree order; both can change at run time.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Canvas : public Component {
  ENGINE_CLASS(Canvas, Component)

 public:
  Canvas() = default;
  static void describe(ClassBuilder<Canvas>& c);

  int sorting_layer = 0;
  int sorting_order = 0;
  // A canvas nested in another draws in its parent's order unless it overrides the sorting.
  bool override_sorting = false;

  // Exchanges layer and order with `other` (brings one canvas in front of the other).
  void swap_sorting(Canvas& other);
};

}  // namespace eng
