// Input field: a line of text the player types into. A click focuses it (pointer input keeps one
// focused field); typed text and backspace go to the focused field; submitting ends the edit.
// The text is shown through the field's text component, the placeholder while it is empty.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Graphic;
class Text;

class InputField : public Component, public PointerHandler {
  ENGINE_CLASS(InputField, Component)

 public:
  InputField() = default;
  static void describe(ClassBuilder<InputField>& c);

  bool interactable = true;
  // Characters (code points) the text may hold; 0 for no limit.
  int character_limit = 0;
  Ref<Text> text_component;
  Ref<Graphic> placeholder;

  const std::string& text() const { return text_; }
  // Replaces the text (cut to the limit) and raises `value_changed` when it changes.
  void set_text(std::string text);
  void append(const std::string& typed);
  void backspace();
  // Ends the edit: raises `end_edit` with the text.
  void submit();
  bool is_interactable() const;

  Event<const std::string&> value_changed;
  Event<const std::string&> end_edit;

  bool handles_pointer(PointerEventKind kind) const override;
  void on_pointer_event(PointerEventKind kind, PointerEventData& data) override;

 protected:
  void start() override { refresh(); }

 private:
  void refresh();
  std::string text_;
};

}  // namespace eng
