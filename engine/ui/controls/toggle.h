// Toggle: an on/off control; a click while interactable flips it and raises `value_changed`.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Toggle : public Component, public PointerHandler {
  ENGINE_CLASS(Toggle, Component)

 public:
  Toggle() = default;
  static void describe(ClassBuilder<Toggle>& c);

  bool interactable = true;

  bool is_on() const { return is_on_; }
  // Raises `value_changed` when the value changes.
  void set_is_on(bool on);
  bool is_interactable() const;

  Event<bool> value_changed;

  bool handles_pointer(PointerEventKind kind) const override;
  void on_pointer_event(PointerEventKind kind, PointerEventData& data) override;

 private:
  bool is_on_ = false;
};

}  // namespace eng
