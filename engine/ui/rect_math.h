// Rect-transform maths in the 640 x 1136 design canvas (y up, origin at the lower-left corner of
// the screen): sizes from anchors, local position versus anchored position, world matrices,
// corners and point tests.
//
// A rect's local position is its pivot relative to the pivot of its parent; the anchored
// position is the pivot relative to the anchor reference point inside the parent's rect. A root
// object, and a canvas with no canvas above it (a screen canvas), sit in the screen's rect; a
// screen canvas always covers the whole design canvas, whatever its own rect says.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace eng {

class SceneObject;

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const;
  // The identity when the map is singular (a zero scale): nothing can be hit through it.
  Affine2 inverse() const;
  bool invertible() const;
  // Translate * rotate (degrees, counter-clockwise) * scale.
  static Affine2 trs(Vec2 translation, float degrees, Vec2 scale);
};

// Where one rect lies: its world map (pivot at the local origin), its size and pivot.
struct RectFrame {
  Affine2 world;
  Vec2 size;
  Vec2 pivot;
  // The rect in its own local space: lower-left corner at -pivot * size.
  Rect local_rect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
};

// The screen's frame: identity map, the design canvas size, pivot at the lower-left corner.
RectFrame screen_frame();
// The frame of `object` inside its parent's frame. `screen_canvas` marks a canvas with no canvas
// above it, which covers the screen.
RectFrame child_frame(const SceneObject& object, const RectFrame& parent, bool screen_canvas);
// The frame of `object`, computed from the root down.
RectFrame frame_of(const SceneObject& object);
bool is_screen_canvas(const SceneObject& object);

Vec2 rect_size(const SceneObject& object);
// Sets the size delta so that the rect's size becomes `size` under its current anchors.
void set_rect_size(SceneObject& object, Vec2 size);
// The rect in the object's local space, its lower-left corner relative to its pivot.
Rect local_rect(const SceneObject& object);

Vec2 local_position(const SceneObject& object);
// Moves the pivot to `position` in the parent's space by changing the anchored position.
void set_local_position(SceneObject& object, Vec2 position);
Vec2 world_position(const SceneObject& object);
void set_world_position(SceneObject& object, Vec2 position);
Affine2 world_matrix(const SceneObject& object);

// Lower-left, upper-left, upper-right, lower-right, in world (canvas) units.
std::array<Vec2, 4> world_corners(const SceneObject& object);
Vec2 world_center(const SceneObject& object);
bool contains_world_point(const RectFrame& frame, Vec2 point);

// Anchors 0,0 to 1,1, offsets 0, pivot 0.5,0.5, no rotation, scale 1: fills its parent.
void stretch_to_parent(SceneObject& object);

}  // namespace eng
