// Canvas placement on a target.
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/transform.h"

namespace eng {

// Fits the canvas by the smaller of the two side ratios and halves what is left over (1280 x 1136
// gives scale 1 and left 320); the two conversions undo each other, and the way back needs a
// nonzero scale.
CanvasViewport CanvasViewport::fit(int width, int height) {
  CanvasViewport v;
  v.scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
  v.left = (width - kCanvasWidth * v.scale) / 2;
  v.top = (height - kCanvasHeight * v.scale) / 2;
  return v;
}

Vec2 CanvasViewport::to_pixels(Vec2 c) const {
  return {left + c.x * scale, top + (kCanvasHeight - c.y) * scale};
}

Vec2 CanvasViewport::to_canvas(Vec2 p) const {
  return {(p.x - left) / scale, kCanvasHeight - (p.y - top) / scale};
}

}  // namespace eng
