// The bridge's class table and its messages back to engine objects.
#include "engine/bridge/bridge.h"

#include "engine/reflect/dispatch.h"

namespace eng {

// Holds the other side's classes by full name and carries messages back to engine objects. A
// lookup through find_class throws for a missing name, while has_class only reports it.
// send_message does not use the table: it queues a delivery and logs the receivers that fail.
void Bridge::register_class(std::shared_ptr<BridgeClassImpl> impl) {
  // Copied out first, because impl is moved away in the next statement.
  std::string name = impl->class_name();
  classes_[std::move(name)] = std::move(impl);
}

void Bridge::unregister_class(std::string_view name) {
  if (auto it = classes_.find(name); it != classes_.end()) classes_.erase(it);
}

bool Bridge::has_class(std::string_view name) const {
  return classes_.find(name) != classes_.end();
}

std::shared_ptr<BridgeClassImpl> Bridge::find_class(std::string_view name) const {
  auto it = classes_.find(name);
  if (it == classes_.end()) throw BridgeError("class not found: " + std::string(name));
  return it->second;
}

void Bridge::send_message(std::string object_name, std::string method, std::string text) {
  Engine& engine = engine_;
  // The task runs after this call returns, so it owns its strings. The engine is held by reference
  // and must outlive the queued task.
  engine.main_queue().post([&engine, object_name = std::move(object_name),
                            method = std::move(method), text = std::move(text)] {
    SendResult sent = eng::send_message(engine, object_name, method, {Value(text)});
    for (const CallResult& failure : sent.failures) {
      engine.log().exception("bridge message " + object_name + "." + method + ": " +
                             to_string(failure.status) + " " + failure.error);
    }
  });
}

}  // namespace eng
