// Dispatch by name over the registered public operations and properties of components. Every
// call returns a status instead of throwing; an exception inside the operation is caught and
// reported as kFailed with its message, so each call site applies its own failure policy.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace eng {

class Component;
class Engine;
class SceneObject;

enum class CallStatus { kDone, kNoSuchOperation, kWrongArguments, kTargetGone, kFailed };
const char* to_string(CallStatus status);

struct CallResult {
  CallStatus status = CallStatus::kNoSuchOperation;
  Value value;
  std::string error;  // the exception's text for kFailed / kWrongArguments
  bool done() const { return status == CallStatus::kDone; }
};

// What to do when one script's operation fails while sending to several.
enum class OnFailure { kContinue, kStop };

struct SendResult {
  int reached = 0;  // scripts that had the operation (including those that failed)
  std::vector<CallResult> failures;
  bool stopped = false;  // kStop ended the send early
};

bool has_operation(const Component& component, std::string_view name);

// One component. Only operations bound in its class's `describe` (or a base's) are reachable.
CallResult call(Component& component, std::string_view name, const std::vector<Value>& args = {});
// Same through a reference: kTargetGone when the component has been destroyed.
CallResult call(const Ref<Component>& component, std::string_view name,
                const std::vector<Value>& args = {});
// Every component of the object that has the operation, in component order.
SendResult send_to_all(SceneObject& object, std::string_view name,
                       const std::vector<Value>& args = {},
                       OnFailure on_failure = OnFailure::kContinue);
// The first component that has the operation; kNoSuchOperation when none has it.
CallResult call_first(SceneObject& object, std::string_view name,
                      const std::vector<Value>& args = {});
// Asks each component that has the operation in turn until one answers false. The result value
// is false when one did, true otherwise (also when none has it). A failure ends the asking.
CallResult ask_each_until_false(SceneObject& object, std::string_view name);
// Reads the property from every component that has it; the last one decides. nullopt: none has it.
// A getter's exception reaches the caller; `read_property` below reports it as a status instead.
std::optional<Value> read_property_last(SceneObject& object, std::string_view name);
// First component's value of the property; nullopt when none has it.
std::optional<Value> read_property_first(SceneObject& object, std::string_view name);

// Status forms of the property reads: kDone with the value, kNoSuchOperation when no component
// has the property, kFailed (with the text) when a getter throws, which ends the read.
enum class PropertyPick { kFirst, kLast };
CallResult read_property(Component& component, std::string_view name);
CallResult read_property(SceneObject& object, std::string_view name, PropertyPick pick);
// Sends to every component of the active object named `object_name` (no receiver required:
// a missing object or operation reaches nothing).
SendResult send_message(Engine& engine, std::string_view object_name, std::string_view name,
                        const std::vector<Value>& args = {});

}  // namespace eng
