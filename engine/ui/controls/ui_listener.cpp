// Calls bound in scene data.
#include "engine/ui/controls/ui_listener.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/dispatch.h"

namespace eng {

// Loads a call bound in scene data and runs it through the reflection dispatcher. Loading checks
// every key and keeps the argument's type; invoke then finds the target, builds a list of zero or
// one argument, picks the component and makes the call. The caller gets no result back, so a call
// that did not work shows up only in the log.
void FieldCodec<UiListener>::load(UiListener& out, const nlohmann::json& j, FieldLoadContext& ctx) {
  if (!j.is_object()) return ctx.fail("expected {\"target\", \"operation\"}");
  for (auto& [key, value] : j.items()) {
    FieldScope scope(ctx, "." + key);
    if (key == "target") {
      if (!value.is_string()) return ctx.fail("expected an object path");
      out.target_path = value.get<std::string>();
      FieldCodec<Ref<SceneObject>>::load(out.target, value, ctx);
    } else if (key == "operation" || key == "component") {
      if (!value.is_string()) return ctx.fail("expected a name");
      (key == "operation" ? out.operation : out.component) = value.get<std::string>();
    } else if (key == "argument") {
      // Whole numbers are tried before floating ones, so 3 is stored from an int64_t and 2.5 from
      // a double. Null, arrays and objects are refused.
      if (value.is_string())
        out.argument = value.get<std::string>();
      else if (value.is_boolean())
        out.argument = value.get<bool>();
      else if (auto whole = json_integer<int64_t>(value))
        out.argument = *whole;
      else if (value.is_number_float())
        out.argument = value.get<double>();
      else
        return ctx.fail("expected a text, a number or a flag");
    } else {
      return ctx.fail("unknown key");
    }
  }
  // Checked after the loop, since keys may come in any order. A missing target passes here and is
  // reported by invoke.
  if (out.operation.empty()) ctx.fail("a listener needs an \"operation\"");
}

void UiListener::invoke(Log& log, const std::string& where) const {
  SceneObject* object = target.get();
  std::string what = where + " -> " + target_path + "." + operation;
  // Looked up at each call, because the target may have been destroyed since loading; that is only
  // a warning, while a missing component is an error.
  if (!object) {
    log.warning(what + ": the target is gone");
    return;
  }
  std::vector<Value> args;
  // An absent argument must give an empty list, not a list holding a none value.
  if (!argument.is_none()) args.push_back(argument);
  CallResult result;
  if (component.empty()) {
    result = call_first(*object, operation, args);
  } else if (Component* c = object->get_component(component)) {
    result = call(*c, operation, args);
  } else {
    log.error(what + ": no component " + component);
    return;
  }
  switch (result.status) {
    case CallStatus::kDone:
      return;
    case CallStatus::kFailed:
      // A call that ran and failed is logged as an exception; the statuses under default are
      // logged as errors.
      log.exception(what + ": " + result.error);
      return;
    default:
      log.error(what + ": " + to_string(result.status) + " " + result.error);
      return;
  }
}

}  // namespace eng
