// Event trigger: runs callbacks for pointer events of chosen kinds (pointer-down, click, drag,
// end-drag, ...). Like every handler it stops the event's way up the tree for every kind, also
// kinds it has no entry for. Entries come from scene data:
//
//   "entries": [{"event": "pointer_down", "target": "Game/A", "operation": "Tap"}]
//
// (events: pointer_down, pointer_up, pointer_click, begin_drag, drag, end_drag) or are added at
// run time with `add`. One event runs the entries of its kind in order.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/ui_listener.h"

namespace eng {

struct TriggerBinding {
  PointerEventKind kind = PointerEventKind::kPointerDown;
  UiListener listener;
};

template <>
struct FieldCodec<TriggerBinding> {
  static constexpr const char* kType = "trigger entry";
  static void load(TriggerBinding& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

class EventTrigger : public Component, public PointerHandler {
  ENGINE_CLASS(EventTrigger, Component)

 public:
  using Callback = std::function<void(PointerEventData&)>;

  EventTrigger() = default;
  static void describe(ClassBuilder<EventTrigger>& c);

  std::vector<TriggerBinding> persistent_entries;

  void add(PointerEventKind kind, Callback callback);
  void clear() { entries_.clear(); }
  size_t entry_count() const { return entries_.size() + persistent_entries.size(); }

  bool handles_pointer(PointerEventKind) const override { return true; }
  void on_pointer_event(PointerEventKind kind, PointerEventData& data) override;

 private:
  struct Entry {
    PointerEventKind kind;
    Callback callback;
  };
  std::vector<Entry> entries_;
};

// The scene-data name of an event kind ("pointer_down", ...).
const char* trigger_event_name(PointerEventKind kind);

}  // namespace eng
