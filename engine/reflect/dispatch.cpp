// Dispatch by name.
#include "engine/reflect/dispatch.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_info.h"

namespace eng {

// Runs operations and reads properties by name, looking each up in the component's class
// description. The functions returning CallResult turn exceptions into a status with a text, while
// the readers returning an optional let a getter's exception through. The object-wide functions
// take a snapshot of Refs to the components and visit them in order; they differ mainly in what
// ends the walk, such as the first match, a failure or a false answer.
const char* to_string(CallStatus status) {
  switch (status) {
    case CallStatus::kDone: return "done";
    case CallStatus::kNoSuchOperation: return "no such operation";
    case CallStatus::kWrongArguments: return "wrong arguments";
    case CallStatus::kTargetGone: return "target gone";
    case CallStatus::kFailed: return "failed";
  }
  return "?";
}

bool has_operation(const Component& component, std::string_view name) {
  return component.class_info().find_operation(name) != nullptr;
}

CallResult call(Component& component, std::string_view name, const std::vector<Value>& args) {
  Ref<Component> alive(component);
  if (!alive) return {CallStatus::kTargetGone, {}, "component is gone"};
  const Operation* op = component.class_info().find_operation(name);
  // Kept apart from a failure, with no message, so callers can tell a missing name from an
  // operation that went wrong.
  if (!op) return {CallStatus::kNoSuchOperation, {}, {}};
  try {
    return {CallStatus::kDone, op->invoke(component, args), {}};
  } catch (const WrongArgumentsError& e) {
    // This handler has to stand before the std::exception one: WrongArgumentsError derives from it
    // through std::runtime_error, and a bad call would otherwise be reported as kFailed.
    return {CallStatus::kWrongArguments, {}, e.what()};
  } catch (const std::exception& e) {
    return {CallStatus::kFailed, {}, e.what()};
  } catch (...) {
    return {CallStatus::kFailed, {}, "unknown exception"};
  }
}

CallResult call(const Ref<Component>& component, std::string_view name,
                const std::vector<Value>& args) {
  Component* target = component.get();
  if (!target) return {CallStatus::kTargetGone, {}, "component is gone"};
  return call(*target, name, args);
}

CallResult read_property(Component& component, std::string_view name) {
  const Property* p = component.class_info().find_property(name);
  // A missing property shares the status of a missing operation; the overload for a whole object
  // relies on it to pass over components without the property.
  if (!p) return {CallStatus::kNoSuchOperation, {}, {}};
  try {
    return {CallStatus::kDone, p->get(component), {}};
  } catch (const std::exception& e) {
    return {CallStatus::kFailed, {}, e.what()};
  } catch (...) {
    return {CallStatus::kFailed, {}, "unknown exception"};
  }
}

namespace {
// Components are collected first so that an operation adding or removing components does not
// disturb the iteration; dead ones are skipped.
std::vector<Ref<Component>> components_of(SceneObject& object) {
  std::vector<Ref<Component>> out;
  for (auto& c : object.components()) out.emplace_back(c.get());
  return out;
}
}  // namespace

SendResult send_to_all(SceneObject& object, std::string_view name, const std::vector<Value>& args,
                       OnFailure on_failure) {
  SendResult result;
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    if (!c || !has_operation(*c, name)) continue;
    // Counts attempts, not successes. If three components have the operation and the second
    // throws, kStop gives 2 reached, one failure and `stopped` set; without kStop it is 3 reached
    // and one failure.
    ++result.reached;
    CallResult r = call(*c, name, args);
    if (r.done()) continue;
    result.failures.push_back(std::move(r));
    if (on_failure == OnFailure::kStop) {
      result.stopped = true;
      break;
    }
  }
  return result;
}

CallResult call_first(SceneObject& object, std::string_view name, const std::vector<Value>& args) {
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    // The first component with the operation settles the result: if its call fails, that failure
    // is returned and later components are not tried.
    if (c && has_operation(*c, name)) return call(*c, name, args);
  }
  return {CallStatus::kNoSuchOperation, {}, {}};
}

CallResult ask_each_until_false(SceneObject& object, std::string_view name) {
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    if (!c || !has_operation(*c, name)) continue;
    CallResult r = call(*c, name);
    // A failed call ends the questioning with its own status, so callers must check the status
    // before they read the value as an answer.
    if (!r.done()) return r;
    auto answer = r.value.as<bool>();
    if (!answer) return {CallStatus::kWrongArguments, {}, "operation does not answer a bool"};
    if (!*answer) return {CallStatus::kDone, Value(false), {}};
  }
  // Also reached when no component has the operation, so silence counts as consent.
  return {CallStatus::kDone, Value(true), {}};
}

std::optional<Value> read_property_last(SceneObject& object, std::string_view name) {
  std::optional<Value> last;
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    if (!c) continue;
    // Every matching getter runs, though only the last value is kept.
    if (const Property* p = c->class_info().find_property(name)) last = p->get(*c);
  }
  return last;
}

std::optional<Value> read_property_first(SceneObject& object, std::string_view name) {
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    if (!c) continue;
    if (const Property* p = c->class_info().find_property(name)) return p->get(*c);
  }
  return std::nullopt;
}

CallResult read_property(SceneObject& object, std::string_view name, PropertyPick pick) {
  // Stays the answer when no component has the property.
  CallResult last{CallStatus::kNoSuchOperation, {}, {}};
  for (auto& ref : components_of(object)) {
    Component* c = ref.get();
    if (!c) continue;
    CallResult r = read_property(*c, name);
    if (r.status == CallStatus::kNoSuchOperation) continue;
    // A failing getter ends the walk under either pick. With readable values 1 and then 2, kFirst
    // returns 1 and the other pick goes on to return 2.
    if (!r.done() || pick == PropertyPick::kFirst) return r;
    last = std::move(r);
  }
  return last;
}

SendResult send_message(Engine& engine, std::string_view object_name, std::string_view name,
                        const std::vector<Value>& args) {
  SceneObject* target = engine.find(object_name);
  // An unknown object gives a default SendResult, the same as a send that finds no component with
  // the operation.
  if (!target) return {};
  return send_to_all(*target, name, args);
}

}  // namespace eng
