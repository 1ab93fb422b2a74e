// The engine's bridge to the Android side: a table of the other side's classes by their full
// name, and the way back: messages with one text argument to a named engine object, delivered
// through the main-thread queue. One per engine instance (an engine service).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/bridge_value.h"
#include "engine/core/engine.h"

namespace eng {

// The engine's own Android player class; its static field "currentActivity" is the activity.
inline constexpr std::string_view kPlayerClassName = "com.tivu.engine.player.EnginePlayer";

class Bridge : public EngineService {
 public:
  explicit Bridge(Engine& engine) : engine_(engine) {}

  // ---- the other side
  // Makes a class reachable by its full name; a second registration replaces the first.
  void register_class(std::shared_ptr<BridgeClassImpl> impl);
  void unregister_class(std::string_view name);
  bool has_class(std::string_view name) const;

  // Posts `method(text)` for every component of the active object named `object_name` that has
  // the operation; it runs at the next drain of the main-thread queue. No receiver is required.
  // A receiver's failure is logged and the others still run. Thread-safe.
  void send_message(std::string object_name, std::string method, std::string text);

  // ---- the engine side
  // The class registered under `name`; throws BridgeError when there is none.
  std::shared_ptr<BridgeClassImpl> find_class(std::string_view name) const;

 private:
  Engine& engine_;
  std::map<std::string, std::shared_ptr<BridgeClassImpl>, std::less<>> classes_;
};

}  // namespace eng
