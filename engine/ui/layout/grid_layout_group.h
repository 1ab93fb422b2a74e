// Grid layout: places the active children of its object in cells of one size, row by row from
// the upper-left corner of its rect (cells of `cell_size` with `spacing` between them). With a
// flexible constraint a row holds as many cells as fit the rect's width. Layouts are applied
// before every hit test and every drawing, and on `apply`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Engine;

class GridLayoutGroup : public Component {
  ENGINE_CLASS(GridLayoutGroup, Component)

 public:
  // In scene data a whole number in this order.
  enum class Constraint { kFlexible, kFixedColumnCount, kFixedRowCount };

  GridLayoutGroup() = default;
  static void describe(ClassBuilder<GridLayoutGroup>& c);

  Vec2 cell_size{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::kFlexible;
  int constraint_count = 2;

  // Places the children now.
  void apply();
};

// Applies every active, enabled grid layout of the loaded scenes.
void apply_layouts(Engine& engine);

}  // namespace eng
