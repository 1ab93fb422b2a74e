// The one drawing interface: the scene painter draws rects, pictures and texts through it in
// design-canvas units (640 x 1136, y up). SDL2 implements it both in a window and on an
// off-screen surface; unit tests draw nothing.
#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/math.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace eng {

// Corners in canvas units: lower-left, upper-left, upper-right, lower-right.
using Quad = std::array<Vec2, 4>;

// Where the design canvas lies on a target of some pixel size: scaled to fit, keeping its
// aspect, centred (bars beside or above it).
struct CanvasViewport {
  float scale = 1;
  float left = 0;  // pixels from the target's left edge to the canvas
  float top = 0;   // pixels from the target's top edge to the canvas

  static CanvasViewport fit(int width, int height);
  // Canvas point to target pixels (y down) and back.
  Vec2 to_pixels(Vec2 canvas) const;
  Vec2 to_canvas(Vec2 pixels) const;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  // Clears the target: bars black, the canvas dark.
  virtual void begin_frame() = 0;
  virtual void fill_quad(const Quad& quad, Color color) = 0;
  // Draws the sprite's picture over the quad, tinted; false when it has no picture to show.
  virtual bool draw_picture(const SpritePtr& sprite, const Quad& quad, Color tint) = 0;
  // Lays the runs out in the frame's rect (wrapping at its width) and draws them, alpha applied.
  virtual void draw_text(const std::vector<TextRun>& runs, const RectFrame& frame,
                         TextAlignment alignment, float alpha) = 0;
  // Covers the whole target (bars included) with the colour.
  virtual void fill_screen(Color color) = 0;
  // Finishes the frame's drawing.
  virtual void end_frame() = 0;
};

// Something drawn into every frame: a window or an off-screen surface.
class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual Renderer& renderer() = 0;
  // Shows the finished frame (a window flips; a surface keeps it).
  virtual void present() = 0;
};

}  // namespace eng
