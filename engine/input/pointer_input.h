// Pointer input: one pointer (mouse or touch). Presses, moves and releases are queued and
// processed in the engine's input phase, in order.
//
// A press: the hit is the topmost raycastable graphic under it (hit_test.h). The pointer-down
// event goes up from the hit object to the nearest object with an enabled handler of that kind,
// and every such handler on that object takes it at once, carrying the hit object. The object
// that took the press is that one, or, when nothing takes pointer-down, the nearest click handler.
// A release sends pointer-up to it, then the click, as the usual UI toolkits do: only when the
// press's object is itself the nearest click handler above both the press hit and the release
// hit, the press did not destroy it, and the pointer never moved past the drag threshold. Moving
// a pressed pointer past the threshold also begins a drag on the nearest drag handler above the
// press hit; every later move sends it a drag with the frame's delta and the press position; the
// release ends the drag after the pointer-up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_event.h"

namespace eng {

class InputField;

// What a press and its release reached (for play scripts and tests).
struct PressReport {
  Vec2 position;
  Ref<SceneObject> hit;            // null when the press hit nothing
  Ref<SceneObject> down_handler;   // the object whose handlers took pointer-down
  Ref<SceneObject> click_handler;  // the object the release clicked; null until then or when none
  // The objects' paths as they were at the press (the click's at the release; "" for none),
  // still readable when the press destroyed them.
  std::string hit_path, down_path, click_path;
};

class PointerInput : public EngineService {
 public:
  explicit PointerInput(Engine& engine);
  ~PointerInput() override;

  void press(Vec2 position);
  void move(Vec2 position);
  void release(Vec2 position);
  // A press and a release at the same place, processed in the same input phase (the play
  // command `tap` steps a frame between them instead).
  void tap(Vec2 position);

  bool pressed() const { return pressed_; }
  bool dragging() const { return data_.dragging; }
  // The last press processed (with its click once released); empty before the first.
  const std::optional<PressReport>& last_press() const { return last_press_; }

  // Distance (canvas units) the pointer moves before a drag begins and the click is off.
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
  void send_click(Vec2 position);
  SceneObject* hit_at(Vec2 position);

  Engine& engine_;
  int hook_ = 0;
  std::vector<Queued> queue_;
  bool pressed_ = false;
  PointerEventData data_;
  Ref<SceneObject> press_target_;
  Ref<SceneObject> drag_target_;
  // The object the release may click; cleared once the pointer moves past the threshold.
  Ref<SceneObject> click_target_;
  Ref<InputField> focused_;
  std::optional<PressReport> last_press_;
};

// The nearest object from `start` upwards with an enabled handler of `kind`; null when none.
SceneObject* find_pointer_handler(SceneObject* start, PointerEventKind kind);
// Sends the event to every enabled handler of `kind` on `target` (each failure logged); false
// when it has none.
bool send_pointer_event(SceneObject& target, PointerEventKind kind, PointerEventData& data);

}  // namespace eng
