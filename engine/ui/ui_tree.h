// The drawn UI of an engine in draw order: canvases by sorting layer, then sorting order, then
// tree order; inside a canvas, depth first with parents before children and children in sibling
// order. A nested canvas draws in its parent canvas's order unless it overrides the sorting.
// Graphics outside any canvas belong to their root object as if it were a canvas of order 0.
// Only graphics that are enabled on effectively active objects appear; a disabled canvas hides
// everything below it. Hit testing walks this list from its end; drawing from its start.
#pragma once

#include <vector>

#include "engine/ui/rect_math.h"

namespace eng {

class Engine;
class Graphic;

struct UiGraphic {
  Graphic* graphic;
  RectFrame frame;
  float group_alpha;  // product of the canvas-group alphas above (the colour's alpha apart)
  bool raycastable;   // a raycast target with no group above that lets presses through
};

// Applies the grid layouts, then lists the graphics in draw order. Pointers are valid until the
// tree changes.
std::vector<UiGraphic> collect_ui(Engine& engine);

}  // namespace eng
