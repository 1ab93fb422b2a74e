// Input field.
#include "engine/ui/controls/input_field.h"

#include "engine/core/engine.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace eng {

// Holds the typed text and keeps the widgets that show it in step. Typing and deleting both go
// through set_text, which cuts, compares, stores, refreshes the widgets and then raises
// value_changed. Submitting raises end_edit and leaves the text as it is. A click on an
// interactable field asks the pointer input service for the focus.
void InputField::describe(ClassBuilder<InputField>& c) {
  c.field("interactable", &InputField::interactable)
      .field("character_limit", &InputField::character_limit)
      .field("text_component", &InputField::text_component)
      .field("placeholder", &InputField::placeholder)
      .field("text", &InputField::text_);
}

bool InputField::is_interactable() const {
  return interactable && groups_allow_interaction(object());
}

void InputField::set_text(std::string text) {
  if (character_limit > 0 && utf8_length(text) > character_limit) {
    text = utf8_prefix(text, character_limit);
  }
  // Compared after the cut: with a limit of 3, appending "d" to "abc" gives "abc" again and raises
  // no event.
  if (text == text_) return;
  text_ = std::move(text);
  // Runs before the event, so listeners find the widgets already showing the new text.
  refresh();
  value_changed.raise_catching(
      [&](const std::string& what) {
        log().exception("input field " + object().path() + ": " + what);
      },
      text_);
}

void InputField::append(const std::string& typed) {
  set_text(text_ + typed);
}

void InputField::backspace() {
  int n = utf8_length(text_);
  // Drops the last whole code point, not a byte, so a multi-byte character is never split.
  if (n > 0) set_text(utf8_prefix(text_, n - 1));
}

void InputField::submit() {
  end_edit.raise_catching(
      [&](const std::string& what) {
        log().exception("input field " + object().path() + ": " + what);
      },
      text_);
}

// Also called from start, because scene data fills text_ without passing through set_text.
void InputField::refresh() {
  if (Text* t = text_component.get()) {
    t->text = text_;
    // Tags the player types must appear as plain characters.
    t->rich_text = false;
  }
  if (Graphic* p = placeholder.get()) p->set_enabled(text_.empty());
}

bool InputField::handles_pointer(PointerEventKind kind) const {
  return kind == PointerEventKind::kPointerDown || kind == PointerEventKind::kPointerUp ||
         kind == PointerEventKind::kPointerClick;
}

void InputField::on_pointer_event(PointerEventKind kind, PointerEventData&) {
  if (kind == PointerEventKind::kPointerClick && is_interactable()) {
    engine().service<PointerInput>().focus(this);
  }
}

}  // namespace eng
