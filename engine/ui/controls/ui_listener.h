// A call bound in scene data, run when a button is clicked or a trigger fires:
//
//   {"target": "Controller/GameController", "operation": "LocationMove", "argument": "left"}
//
// It reaches a registered public operation by name (engine/reflect/dispatch.h) on the first
// component of the target that has it, or on the first component of class "component" when
// given. "argument" (a text, number or flag) is passed when present.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/value.h"
#include "engine/reflect/field_codec.h"

namespace eng {

class Log;
class SceneObject;

struct UiListener {
  Ref<SceneObject> target;
  std::string target_path;  // as written, for messages
  std::string operation;
  std::string component;  // empty: the first component that has the operation
  Value argument;         // none: the operation takes no argument

  // Runs the call; a missing target or operation, or a failing call, is logged (naming `where`)
  // and nothing else happens.
  void invoke(Log& log, const std::string& where) const;
};

template <>
struct FieldCodec<UiListener> {
  static constexpr const char* kType = "listener";
  static void load(UiListener& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

}  // namespace eng
