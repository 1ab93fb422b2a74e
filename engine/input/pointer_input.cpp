// Pointer input.
#include "engine/input/pointer_input.h"

#include <cmath>

#include "engine/core/guard.h"
#include "engine/input/hit_test.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphic.h"

namespace eng {

// Turns queued presses, moves and releases into pointer events on scene objects. The frame hook
// runs process, which hands each queued entry in order to do_press, do_move or do_release. A press
// picks the targets for pointer-up, click and drag; later moves and the release read them back
// through Refs, since handlers run in between and may destroy objects. Typed text skips the queue
// and goes straight to the focused field.
const char* to_string(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::kPointerDown:
      return "pointer-down";
    case PointerEventKind::kPointerUp:
      return "pointer-up";
    case PointerEventKind::kPointerClick:
      return "click";
    case PointerEventKind::kBeginDrag:
      return "begin-drag";
    case PointerEventKind::kDrag:
      return "drag";
    case PointerEventKind::kEndDrag:
      return "end-drag";
  }
  return "?";
}

namespace {

// Each handler is paired with a Ref to its component, because the bare handler pointer cannot tell
// whether the component still exists. The cast goes sideways: PointerHandler is a second base
// beside the engine base, not part of Component.
std::vector<std::pair<Ref<Component>, PointerHandler*>> handlers_on(const SceneObject& object,
                                                                    PointerEventKind kind) {
  std::vector<std::pair<Ref<Component>, PointerHandler*>> out;
  for (auto& c : object.components()) {
    auto* handler = dynamic_cast<PointerHandler*>(c.get());
    if (handler && c->is_active_and_enabled() && handler->handles_pointer(kind)) {
      out.emplace_back(Ref<Component>(c.get()), handler);
    }
  }
  return out;
}

// The object or one of its ancestors is to be destroyed at the end of the frame.
bool doomed(const SceneObject* object) {
  // A pending destroy on an ancestor takes the object with it, so the whole chain up to the root
  // is checked. Null counts as not doomed.
  for (const SceneObject* o = object; o; o = o->parent()) {
    if (o->destroy_pending()) return true;
  }
  return false;
}

}  // namespace

SceneObject* find_pointer_handler(SceneObject* start, PointerEventKind kind) {
  // A null start, from a press that hit nothing, skips the loop and gives null.
  for (SceneObject* o = start; o; o = o->parent()) {
    if (!handlers_on(*o, kind).empty()) return o;
  }
  return nullptr;
}

bool send_pointer_event(SceneObject& target, PointerEventKind kind, PointerEventData& data) {
  auto handlers = handlers_on(target, kind);
  for (auto& [ref, handler] : handlers) {
    Component* c = ref.get();
    // Checked again for each handler: one that ran earlier in this loop may have destroyed or
    // disabled this component.
    if (!c || !c->is_active_and_enabled()) continue;
    guarded(
        c->log(), [&] { return c->class_name() + " " + to_string(kind) + " on " + target.path(); },
        [&] { handler->on_pointer_event(kind, data); });
  }
  // Tells whether handlers were found before the loop, even if some were then skipped or failed.
  return !handlers.empty();
}

PointerInput::PointerInput(Engine& engine) : engine_(engine) {
  hook_ = engine.add_frame_hook(FramePhase::kNoticesAndInput, [this] { process(); });
}

PointerInput::~PointerInput() {
  // The hook's lambda holds `this`, so it must not outlive the service.
  engine_.remove_frame_hook(hook_);
}

void PointerInput::press(Vec2 position) {
  queue_.push_back({Queued::kPress, position});
}
void PointerInput::move(Vec2 position) {
  queue_.push_back({Queued::kMove, position});
}
void PointerInput::release(Vec2 position) {
  queue_.push_back({Queued::kRelease, position});
}

void PointerInput::tap(Vec2 position) {
  press(position);
  release(position);
}

void PointerInput::process() {
  std::vector<Queued> batch;
  // Taking the queue out first means that input queued by a handler waits for the next call and
  // cannot disturb the loop below.
  batch.swap(queue_);
  for (const Queued& q : batch) {
    switch (q.kind) {
      case Queued::kPress:
        do_press(q.position);
        break;
      case Queued::kMove:
        do_move(q.position);
        break;
      case Queued::kRelease:
        do_release(q.position);
        break;
    }
  }
}

SceneObject* PointerInput::hit_at(Vec2 position) {
  Graphic* g = raycast(engine_, position);
  return g ? &g->object() : nullptr;
}

void PointerInput::do_press(Vec2 position) {
  // A press while one is still held first ends the old one at its last known position, so its
  // target gets its pointer-up.
  if (pressed_) do_release(data_.position);
  SceneObject* hit = hit_at(position);
  pressed_ = true;
  data_ = PointerEventData{position, position, {0, 0}, Ref<SceneObject>(hit), Ref<SceneObject>(hit),
                           false};
  // Focus is dropped before any handler runs, so a field focused in answer to this press keeps it.
  focused_ = nullptr;
  PressReport report;
  report.position = position;
  report.hit = Ref<SceneObject>(hit);

  SceneObject* down = find_pointer_handler(hit, PointerEventKind::kPointerDown);
  if (down) {
    report.down_handler = Ref<SceneObject>(down);
    send_pointer_event(*down, PointerEventKind::kPointerDown, data_);
  }
  // The press handlers may have changed the tree: look the rest up again from the hit.
  SceneObject* live_hit = data_.press_hit.get();
  SceneObject* click = find_pointer_handler(live_hit, PointerEventKind::kPointerClick);
  // Read through the Ref, as the pointer-down handlers may have destroyed `down`; in that case
  // there is no fallback to the click handler.
  SceneObject* pressed = down ? report.down_handler.get() : click;
  press_target_ = Ref<SceneObject>(pressed);
  // With a child that takes pointer-down inside a parent that takes clicks, `pressed` is the child
  // and `click` the parent, so the release clicks nothing.
  click_target_ =
      Ref<SceneObject>(click && click == pressed && !doomed(live_hit) ? click : nullptr);
  drag_target_ =
      Ref<SceneObject>(find_pointer_handler(data_.press_hit.get(), PointerEventKind::kDrag));
  for (auto [ref, path] : {std::pair{&report.hit, &report.hit_path},
                           std::pair{&report.down_handler, &report.down_path}}) {
    if (SceneObject* o = ref->get()) *path = o->path();
  }
  last_press_ = report;
}

void PointerInput::do_move(Vec2 position) {
  if (!pressed_) return;
  data_.delta = position - data_.position;
  data_.position = position;
  data_.hit = Ref<SceneObject>(hit_at(position));
  Vec2 d = position - data_.press_position;
  // Measured straight from the press, not along the path: 6 across and 8 up gives 10, which
  // reaches the default threshold.
  const bool past_threshold = std::hypot(d.x, d.y) >= drag_threshold;
  // Moving back near the press does not restore the click, and it is lost even where nothing takes
  // drags.
  if (past_threshold) click_target_ = nullptr;
  SceneObject* drag = drag_target_.get();
  if (!drag) return;
  if (!data_.dragging) {
    if (!past_threshold) return;
    data_.dragging = true;
    send_pointer_event(*drag, PointerEventKind::kBeginDrag, data_);
    // The begin-drag handlers may have destroyed the target, so it is fetched again. The move that
    // begins the drag then goes on to send its own drag event.
    drag = drag_target_.get();
    if (!drag) return;
  }
  if (data_.delta.x != 0 || data_.delta.y != 0) {
    send_pointer_event(*drag, PointerEventKind::kDrag, data_);
  }
}

void PointerInput::do_release(Vec2 position) {
  if (!pressed_) return;
  // A release at a new place counts as a move first, so it can begin a drag or cancel the click.
  // This must come before `pressed_` is cleared, or do_move would return at once.
  if (position.x != data_.position.x || position.y != data_.position.y) do_move(position);
  pressed_ = false;
  data_.delta = {0, 0};
  if (SceneObject* target = press_target_.get()) {
    send_pointer_event(*target, PointerEventKind::kPointerUp, data_);
  }
  send_click(position);
  if (data_.dragging) {
    if (SceneObject* drag = drag_target_.get()) {
      send_pointer_event(*drag, PointerEventKind::kEndDrag, data_);
    }
    // Cleared only after end-drag is sent, so its handlers still see `dragging` set; cleared too
    // when the drag target is gone.
    data_.dragging = false;
  }
  press_target_ = nullptr;
  drag_target_ = nullptr;
  click_target_ = nullptr;
}

void PointerInput::send_click(Vec2 position) {
  SceneObject* click = click_target_.get();
  if (!click || doomed(click)) return;
  // The release must be over the same click handler: a press on one button released on another
  // clicks neither.
  SceneObject* over = hit_at(position);
  if (find_pointer_handler(over, PointerEventKind::kPointerClick) != click) return;
  // Copied before the click is sent, since its handlers may destroy or move the object.
  std::string path = click->path();
  if (last_press_) {
    last_press_->click_handler = Ref<SceneObject>(click);
    last_press_->click_path = path;
  }
  send_pointer_event(*click, PointerEventKind::kPointerClick, data_);
}

void PointerInput::focus(InputField* field) {
  focused_ = Ref<InputField>(field);
}

InputField* PointerInput::focused() const {
  return focused_.get();
}

void PointerInput::type_text(const std::string& text) {
  if (InputField* f = focused_.get(); f && f->is_interactable()) f->append(text);
}

void PointerInput::type_backspace() {
  if (InputField* f = focused_.get(); f && f->is_interactable()) f->backspace();
}

void PointerInput::type_submit() {
  if (InputField* f = focused_.get()) f->submit();
}

}  // namespace eng
