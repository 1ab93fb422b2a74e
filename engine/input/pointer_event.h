// Pointer events and their handlers. A component that takes pointer events derives from
// PointerHandler beside its engine base; the pointer input finds handlers by walking up from the
// object hit by the press (see pointer_input.h).
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace eng {

class SceneObject;

enum class PointerEventKind {
  kPointerDown,
  kPointerUp,
  kPointerClick,
  kBeginDrag,
  kDrag,
  kEndDrag
};
const char* to_string(PointerEventKind kind);

// What a handler learns about the pointer. Positions are in design-canvas units (y up).
struct PointerEventData {
  Vec2 position;        // where the pointer is now
  Vec2 press_position;  // where it was pressed
  Vec2 delta;           // movement since the previous frame's event
  // The object of the graphic the pointer is over now, and the one the press hit.
  Ref<SceneObject> hit;
  Ref<SceneObject> press_hit;
  bool dragging = false;
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Whether the component takes events of this kind (it then stops their way up the tree).
  virtual bool handles_pointer(PointerEventKind kind) const = 0;
  virtual void on_pointer_event(PointerEventKind kind, PointerEventData& data) = 0;
};

}  // namespace eng
