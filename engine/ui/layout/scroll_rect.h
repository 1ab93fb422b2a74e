// Scroll view marker: names the content that scrolls and the viewport it shows through. It does
// not move the content itself (paging scripts move it) and takes no pointer events.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class SceneObject;

class ScrollRect : public Component {
  ENGINE_CLASS(ScrollRect, Component)

 public:
  ScrollRect() = default;
  static void describe(ClassBuilder<ScrollRect>& c);

  Ref<SceneObject> content;
  Ref<SceneObject> viewport;
  bool horizontal = true;
  bool vertical = true;

  // Ends any scrolling motion (the marker has none; kept for the callers' contract).
  void stop_movement() { velocity = {0, 0}; }
  Vec2 velocity;
};

}  // namespace eng
