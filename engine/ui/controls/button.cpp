// Button.
#include "engine/ui/controls/button.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace eng {

// A click event has to pass the interactable test before it reaches click, which runs the scene
// listeners and then the run-time ones.
void Button::describe(ClassBuilder<Button>& c) {
  c.field("interactable", &Button::interactable).field("on_click", &Button::persistent_listeners);
}

bool Button::is_interactable() const {
  return interactable && groups_allow_interaction(object());
}

void Button::click() {
  // A listener may destroy this button, so a Ref tracks it and the path for messages is built
  // before any listener runs.
  Ref<Button> alive(*this);
  std::string where = "button " + object().path();
  // Loops over a copy, so a listener may change persistent_listeners without invalidating the
  // iteration.
  for (const UiListener& listener : std::vector<UiListener>(persistent_listeners)) {
    listener.invoke(log(), where);
  }
  // on_click is a member, so it can be raised only if the button outlived its scene listeners.
  if (!alive) return;
  on_click.raise_catching(
      [&](const std::string& what) { log().exception(where + " click listener: " + what); });
}

bool Button::handles_pointer(PointerEventKind kind) const {
  return kind == PointerEventKind::kPointerDown || kind == PointerEventKind::kPointerUp ||
         kind == PointerEventKind::kPointerClick;
}

void Button::on_pointer_event(PointerEventKind kind, PointerEventData&) {
  if (kind == PointerEventKind::kPointerClick && is_interactable()) click();
}

}  // namespace eng
