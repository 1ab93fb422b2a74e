// Event trigger.
#include "engine/ui/controls/event_trigger.h"

#include "engine/core/guard.h"
#include "engine/core/scene_object.h"

namespace eng {

namespace {
// Turns pointer events into calls bound in scene data and callbacks added in code. The loader
// matches an entry's event name against the names of the kinds listed here, then hands the
// remaining keys to the listener codec. When an event arrives, the scene entries of its kind run
// first and the added callbacks follow.
constexpr PointerEventKind kKinds[] = {
    PointerEventKind::kPointerDown, PointerEventKind::kPointerUp, PointerEventKind::kPointerClick,
    PointerEventKind::kBeginDrag,   PointerEventKind::kDrag,      PointerEventKind::kEndDrag};
}

const char* trigger_event_name(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::kPointerDown:
      return "pointer_down";
    case PointerEventKind::kPointerUp:
      return "pointer_up";
    case PointerEventKind::kPointerClick:
      return "pointer_click";
    case PointerEventKind::kBeginDrag:
      return "begin_drag";
    case PointerEventKind::kDrag:
      return "drag";
    case PointerEventKind::kEndDrag:
      return "end_drag";
  }
  return "?";
}

void FieldCodec<TriggerBinding>::load(TriggerBinding& out, const nlohmann::json& j,
                                      FieldLoadContext& ctx) {
  // The contains test must come before the lookup, because operator[] on a const json object may
  // not be given a missing key.
  if (!j.is_object() || !j.contains("event") || !j["event"].is_string()) {
    return ctx.fail("expected {\"event\", \"target\", \"operation\"}");
  }
  std::string name = j["event"].get<std::string>();
  bool known = false;
  // Only kinds in kKinds can be loaded, so a new kind needs an entry there as well as a name in
  // trigger_event_name.
  for (PointerEventKind kind : kKinds) {
    if (name == trigger_event_name(kind)) {
      out.kind = kind;
      known = true;
    }
  }
  if (!known) return ctx.fail("unknown event \"" + name + "\"");
  // The listener codec refuses keys it does not know, so "event" is removed first, from a copy
  // because j is const.
  nlohmann::json rest = j;
  rest.erase("event");
  FieldCodec<UiListener>::load(out.listener, rest, ctx);
}

void EventTrigger::describe(ClassBuilder<EventTrigger>& c) {
  c.field("entries", &EventTrigger::persistent_entries);
}

void EventTrigger::add(PointerEventKind kind, Callback callback) {
  entries_.push_back({kind, std::move(callback)});
}

void EventTrigger::on_pointer_event(PointerEventKind kind, PointerEventData& data) {
  std::string where =
      std::string("event trigger ") + trigger_event_name(kind) + " on " + object().path();
  // Copied for the same reason as the callbacks below: a bound call may change the list during the
  // loop.
  for (auto& binding : std::vector<TriggerBinding>(persistent_entries)) {
    if (binding.kind == kind) binding.listener.invoke(log(), where);
  }
  // Callbacks may add entries: the ones present now run.
  std::vector<Entry> entries = entries_;
  for (auto& entry : entries) {
    // The callbacks share one data object by reference, so a change made by one is seen by the
    // next.
    if (entry.kind == kind) guarded(log(), where, [&] { entry.callback(data); });
  }
}

}  // namespace eng
