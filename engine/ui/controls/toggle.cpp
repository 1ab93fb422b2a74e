// Toggle.
#include "engine/ui/controls/toggle.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace eng {

// Keeps an on/off state and reports its changes. A click on an interactable toggle calls set_is_on
// with the opposite value; code may call set_is_on directly, which does not ask is_interactable.
void Toggle::describe(ClassBuilder<Toggle>& c) {
  c.field("interactable", &Toggle::interactable).field("is_on", &Toggle::is_on_);
}

bool Toggle::is_interactable() const {
  return interactable && groups_allow_interaction(object());
}

void Toggle::set_is_on(bool on) {
  if (on == is_on_) return;
  // Stored before the event, so a listener that reads is_on gets the new value, and one that sets
  // the same value again returns early.
  is_on_ = on;
  value_changed.raise_catching(
      [&](const std::string& what) { log().exception("toggle " + object().path() + ": " + what); },
      on);
}

bool Toggle::handles_pointer(PointerEventKind kind) const {
  return kind == PointerEventKind::kPointerDown || kind == PointerEventKind::kPointerUp ||
         kind == PointerEventKind::kPointerClick;
}

void Toggle::on_pointer_event(PointerEventKind kind, PointerEventData&) {
  if (kind == PointerEventKind::kPointerClick && is_interactable()) set_is_on(!is_on_);
}

}  // namespace eng
