// Pointer input: one pointer (mouse or touch). Presses, moves and releases are queued and
// processed in the engine's input phase, in order.
//
// A press acts at once: the hit is the topmost raycastable graphic under it (hit_test.h). The
// pointer-down event goes up from the hit object to the nearest object with an enabled handler
// of that kind, and every such handler on that object takes it, carrying the hit object. Then the
// click goes the same way, unless the press handler and the click handler are different objects
// or the press destroyed (or hid) the object that would be clicked. A release sends pointer-up to
// the press handler. Moving a pressed pointer past the drag threshold begins a drag on the
// nearest drag handler above the hit; every later move sends it a drag with the frame's delta and
// the press position; the release ends the drag.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_event.h"

namespace eng {

class InputField;

// What a press reached (for play scripts and tests).
struct PressReport {
  Vec2 position;
  Ref<SceneObject> hit;            // null when the press hit nothing
  Ref<SceneObject> down_handler;   // the object whose handlers took pointer-down
  Ref<SceneObject> click_handler;  // the object clicked; null when no click was sent
  // The three objects' paths as they were at the press ("" for none), still readable when the
  // press destroyed them.
  std::string hit_path, down_path, click_path;
};

class PointerInput : public EngineService {
 public:
  explicit PointerInput(Engine& engine);
  ~PointerInput() override;

  void press(Vec2 position);
  void move(Vec2 position);
  void release(Vec2 position);
  // A press and a release at the same place, processed in the same input phase.
  void tap(Vec2 position);

  bool pressed() const { return pressed_; }
  bool dragging() const { return data_.dragging; }
  // The last press processed; empty before the first.
  const std::optional<PressReport>& last_press() const { return last_press_; }

  // Distance (canvas units) the pointer moves before a drag begins.
  float drag_threshold = 10;

  // Keyboard text goes to the focused input field (focused by a click on it; any other press
  // takes the focus away).
  void focus(InputField* field);
  InputField* focused() const;
  void type_text(const std::string& text);
  void type_backspace();
  void type_submit();

 private:
  struct Queued {
    enum Kind { kPress, kMove, kRelease } kind;
    Vec2 position;
  };
  void process();
  void do_press(Vec2 position);
  void do_move(Vec2 position);
  void do_release(Vec2 position);
  SceneObject* hit_at(Vec2 position);

  Engine& engine_;
  int hook_ = 0;
  std::vector<Queued> queue_;
  bool pressed_ = false;
  PointerEventData data_;
  Ref<SceneObject> press_target_;
  Ref<SceneObject> drag_target_;
  Ref<InputField> focused_;
  std::optional<PressReport> last_press_;
};

// The nearest object from `start` upwards with an enabled handler of `kind`; null when none.
SceneObject* find_pointer_handler(SceneObject* start, PointerEventKind kind);
// Sends the event to every enabled handler of `kind` on `target` (each failure logged); false
// when it has none.
bool send_pointer_event(SceneObject& target, PointerEventKind kind, PointerEventData& data);

}  // namespace eng
