// Rect-transform maths.
#include "engine/ui/rect_math.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"

namespace eng {

// Turns anchors, offsets, pivots, rotation and scale into affine world maps. parent_frame_of
// gathers the ancestors and runs child_frame from the screen's frame down to the parent; frame_of
// adds the object's own step, and the size, corner, centre and matrix queries read that frame.
// Nothing is cached, so a query walks the parent chain again and sees the current RectTransform
// values. The size and position setters work backwards from the parent's frame to size_delta or
// anchored_position.
Affine2 Affine2::operator*(const Affine2& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

// Uses the same determinant limit as inverse(), so a true result means inverse() really undoes the
// map. A uniform scale of 1e-7 gives a determinant of 1e-14 and counts as singular.
bool Affine2::invertible() const {
  return std::fabs(a * d - b * c) > 1e-12f;
}

Affine2 Affine2::inverse() const {
  float det = a * d - b * c;
  if (std::fabs(det) <= 1e-12f) return {};
  float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation has to go through the inverted linear part too. With scale 2 and tx 10, ia is
  // 0.5 and the new tx is -5, so 14 maps back to 2.
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
  float r = degrees * std::numbers::pi_v<float> / 180.0f;
  float cs = std::cos(r), sn = std::sin(r);
  // Scale acts before rotation: with 90 degrees and scale (2, 1), the point (1, 0) lands on about
  // (0, 2) before the translation is added.
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

RectFrame screen_frame() {
  return {{}, {kCanvasWidth, kCanvasHeight}, {0, 0}};
}

namespace {

Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) {
  return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
Vec2 mul(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

// The point of the parent's local space that the anchored position is measured from.
Vec2 anchor_reference(const RectTransform& r, const RectFrame& parent) {
  Rect pr = parent.local_rect();
  // With spread anchors the reference point depends on the pivot: anchors 0 to 1 with pivot 0.5
  // give 0.5, the middle of the parent.
  Vec2 anchor = lerp(r.anchor_min, r.anchor_max, r.pivot);
  return {pr.x + pr.w * anchor.x, pr.y + pr.h * anchor.y};
}

Vec2 size_in(const RectTransform& r, const RectFrame& parent) {
  // Anchors 0 to 1 in a parent 640 wide with a size delta of -40 give 600. Equal anchors make the
  // first term zero, so the delta is the size.
  return mul(r.anchor_max - r.anchor_min, parent.size) + r.size_delta;
}

bool has_canvas_above(const SceneObject& object) {
  for (const SceneObject* p = object.parent(); p; p = p->parent()) {
    if (p->get_component<Canvas>()) return true;
  }
  return false;
}

// The chain from the root down to `object`, with the frame of the object's parent.
RectFrame parent_frame_of(const SceneObject& object) {
  // Filled from the nearest parent up to the root, hence the reverse loop below: a frame can be
  // computed only once its parent's is known.
  std::vector<const SceneObject*> chain;
  for (const SceneObject* p = object.parent(); p; p = p->parent()) chain.push_back(p);
  RectFrame frame = screen_frame();
  bool under_canvas = false;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    bool canvas = (*it)->get_component<Canvas>() != nullptr;
    // Only the outermost canvas gets the screen's rect. The flag is raised after this call so that
    // a canvas does not count as being above itself.
    frame = child_frame(**it, frame, canvas && !under_canvas);
    under_canvas = under_canvas || canvas;
  }
  return frame;
}

}  // namespace

bool is_screen_canvas(const SceneObject& object) {
  return object.get_component<Canvas>() && !has_canvas_above(object);
}

RectFrame child_frame(const SceneObject& object, const RectFrame& parent, bool screen_canvas) {
  if (screen_canvas) {
    Vec2 centre{kCanvasWidth / 2, kCanvasHeight / 2};
    return {Affine2::trs(centre, 0, {1, 1}), {kCanvasWidth, kCanvasHeight}, {0.5f, 0.5f}};
  }
  const RectTransform& r = object.rect();
  Vec2 position = anchor_reference(r, parent) + r.anchored_position;
  // The parent's map stands on the left because a point passes through the child's own map first.
  return {parent.world * Affine2::trs(position, r.rotation, r.scale), size_in(r, parent), r.pivot};
}

RectFrame frame_of(const SceneObject& object) {
  return child_frame(object, parent_frame_of(object), is_screen_canvas(object));
}

Vec2 rect_size(const SceneObject& object) {
  return frame_of(object).size;
}

void set_rect_size(SceneObject& object, Vec2 size) {
  RectTransform& r = object.rect();
  Vec2 parent_size = parent_frame_of(object).size;
  // Solves size_in for the delta: to be 600 wide with anchors 0 to 1 in a 640 parent, the delta
  // becomes -40.
  r.size_delta = size - mul(r.anchor_max - r.anchor_min, parent_size);
}

Rect local_rect(const SceneObject& object) {
  return frame_of(object).local_rect();
}

Vec2 local_position(const SceneObject& object) {
  if (is_screen_canvas(object)) return {kCanvasWidth / 2, kCanvasHeight / 2};
  const RectTransform& r = object.rect();
  return anchor_reference(r, parent_frame_of(object)) + r.anchored_position;
}

void set_local_position(SceneObject& object, Vec2 position) {
  RectTransform& r = object.rect();
  r.anchored_position = position - anchor_reference(r, parent_frame_of(object));
}

Affine2 world_matrix(const SceneObject& object) {
  return frame_of(object).world;
}

Vec2 world_position(const SceneObject& object) {
  return world_matrix(object).apply({0, 0});
}

void set_world_position(SceneObject& object, Vec2 position) {
  RectFrame parent = parent_frame_of(object);
  // The world point is brought into the parent's local space first. Under a singular parent the
  // inverse is the identity, so the point is then used unchanged as the local position.
  set_local_position(object, parent.world.inverse().apply(position));
}

std::array<Vec2, 4> world_corners(const SceneObject& object) {
  RectFrame f = frame_of(object);
  Rect r = f.local_rect();
  // Corners are named in local space and then mapped, so on a rotated rect the first one is still
  // the local lower-left, wherever it ends up on screen.
  return {f.world.apply({r.x, r.y}), f.world.apply({r.x, r.y + r.h}),
          f.world.apply({r.x + r.w, r.y + r.h}), f.world.apply({r.x + r.w, r.y})};
}

Vec2 world_center(const SceneObject& object) {
  RectFrame f = frame_of(object);
  Rect r = f.local_rect();
  return f.world.apply({r.x + r.w / 2, r.y + r.h / 2});
}

bool contains_world_point(const RectFrame& frame, Vec2 point) {
  // Without this test the identity from inverse() would compare the world point with the local
  // rect, and a rect scaled to nothing could be hit.
  if (!frame.world.invertible()) return false;
  return frame.local_rect().contains(frame.world.inverse().apply(point));
}

void stretch_to_parent(SceneObject& object) {
  RectTransform& r = object.rect();
  r.anchor_min = {0, 0};
  r.anchor_max = {1, 1};
  r.size_delta = {0, 0};
  r.anchored_position = {0, 0};
  r.pivot = {0.5f, 0.5f};
  r.rotation = 0;
  r.scale = {1, 1};
}

}  // namespace eng
