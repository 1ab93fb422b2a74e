// Small builders for UI tests: screen canvases and boxes placed by their lower-left corner in
// their parent's rect, so world positions are easy to read off.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace uitest {

inline eng::SceneObject& canvas(eng::Engine& engine, const std::string& name, int order = 0) {
  eng::SceneObject& root = engine.create_object(name);
  root.add_component<eng::Canvas>().sorting_order = order;
  return root;
}

// A child whose rect is `r` (x, y: lower-left corner) in its parent's rect coordinates.
inline eng::SceneObject& box(eng::SceneObject& parent, const std::string& name, eng::Rect r) {
  eng::SceneObject& o = parent.engine().create_object(name, &parent);
  eng::RectTransform& t = o.rect();
  t.anchor_min = t.anchor_max = {0, 0};
  t.pivot = {0, 0};
  t.anchored_position = {r.x, r.y};
  t.size_delta = {r.w, r.h};
  return o;
}

inline eng::Image& image(eng::SceneObject& parent, const std::string& name, eng::Rect r) {
  return box(parent, name, r).add_component<eng::Image>();
}

// A full-screen image over everything else of its canvas.
inline eng::Image& full_screen(eng::SceneObject& parent, const std::string& name) {
  return image(parent, name, {0, 0, eng::kCanvasWidth, eng::kCanvasHeight});
}

// Taps at `p` and steps the frame whose input phase handles it.
inline const eng::PressReport& tap(eng::Engine& engine, eng::Vec2 p) {
  auto& input = engine.service<eng::PointerInput>();
  input.tap(p);
  engine.step();
  return *input.last_press();
}

}  // namespace uitest
