// Grid layout.
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/rect_math.h"

namespace eng {

// Collects the children that take part, derives a column count from the constraint, then sizes and
// places each cell by its index. Positions are worked out afresh on each call, so an inactive
// child leaves no gap once the layout is applied again.
void GridLayoutGroup::describe(ClassBuilder<GridLayoutGroup>& c) {
  c.field("cell_size", &GridLayoutGroup::cell_size)
      .field("spacing", &GridLayoutGroup::spacing)
      .field("constraint", &GridLayoutGroup::constraint)
      .field("constraint_count", &GridLayoutGroup::constraint_count);
}

void GridLayoutGroup::apply() {
  std::vector<SceneObject*> cells;
  for (auto& child : object().children()) {
    if (!child->active_self()) continue;
    auto* element = child->get_component<LayoutElement>();
    // A disabled LayoutElement does not take its child out of the grid.
    if (element && element->enabled() && element->ignore_layout) continue;
    cells.push_back(child.get());
  }
  if (cells.empty()) return;
  int count = static_cast<int>(cells.size());
  int columns = 1;
  switch (constraint) {
    case Constraint::kFixedColumnCount:
      columns = std::max(1, constraint_count);
      break;
    case Constraint::kFixedRowCount: {
      int rows = std::max(1, constraint_count);
      // Rounds up: 7 cells in 3 rows give (7 + 2) / 3 = 3 columns. Cells still fill row by row.
      columns = (count + rows - 1) / rows;
      break;
    }
    case Constraint::kFlexible: {
      float width = rect_size(object()).x;
      float step = cell_size.x + spacing.x;
      // The last cell has no spacing after it, so one spacing is added to the width: 320 wide with
      // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding from
      // losing a column.
      columns = step > 0 ? static_cast<int>(std::floor((width + spacing.x) / step + 1e-4f)) : 1;
      columns = std::max(1, columns);
      break;
    }
  }
  for (int i = 0; i < count; ++i) {
    RectTransform& r = cells[i]->rect();
    int column = i % columns, row = i / columns;
    r.anchor_min = r.anchor_max = {0, 1};
    r.size_delta = cell_size;
    float left = column * (cell_size.x + spacing.x);
    float top = row * (cell_size.y + spacing.y);
    // The position is that of the pivot, measured from the upper-left anchor with y pointing up: a
    // 100 by 100 cell with a centred pivot in the first slot lands at (50, -50).
    r.anchored_position = {left + r.pivot.x * cell_size.x, -top - (1 - r.pivot.y) * cell_size.y};
  }
}

void apply_layouts(Engine& engine) {
  for (auto* grid : engine.find_components<GridLayoutGroup>()) {
    if (grid->enabled()) grid->apply();
  }
}

}  // namespace eng
