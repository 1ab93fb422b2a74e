// Button: a click on it runs the listeners bound in scene data ("on_click"), then those added at
// run time (`on_click`), while it is interactable. It takes pointer-down, pointer-up and click
// events whether or not it is interactable, so a press on a non-interactable button stops there.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/ui_listener.h"

namespace eng {

class Button : public Component, public PointerHandler {
  ENGINE_CLASS(Button, Component)

 public:
  Button() = default;
  static void describe(ClassBuilder<Button>& c);

  bool interactable = true;
  // Bound in scene data; `remove_all_listeners` keeps them.
  std::vector<UiListener> persistent_listeners;
  // Added at run time.
  Event<> on_click;

  // Removes the listeners added at run time.
  void remove_all_listeners() { on_click.clear(); }
  // Own flag and every canvas group above it.
  bool is_interactable() const;
  // Runs the listeners (scene ones first), as a click does, without asking `interactable`.
  void click();

  bool handles_pointer(PointerEventKind kind) const override;
  void on_pointer_event(PointerEventKind kind, PointerEventData& data) override;
};

}  // namespace eng
