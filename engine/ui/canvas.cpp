// Canvas.
#include "engine/ui/canvas.h"

#include <utility>

namespace eng {

// Registers the sorting fields for scene data and lets two canvases trade layer and order;
// override_sorting stays with its own canvas in a swap.
void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.field("sorting_layer", &Canvas::sorting_layer)
      .field("sorting_order", &Canvas::sorting_order)
      .field("override_sorting", &Canvas::override_sorting);
}

void Canvas::swap_sorting(Canvas& other) {
  std::swap(sorting_layer, other.sorting_layer);
  std::swap(sorting_order, other.sorting_order);
}

}  // namespace eng
