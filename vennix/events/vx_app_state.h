// `VXAppState`: turns the engine's pause and focus notices into the bus's background and
// foreground events and runs the actions bound to them by name. A focus change while paused
// sends them: losing focus (APP_ISBACKGROUND) or gaining it (APP_ISFOCUS), both on KERNEL_EVT.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/class_registry.h"
#include "vennix/core/singleton_mono.h"
#include "vennix/events/on_event.h"

namespace vennix {

class VXAppState : public SingletonMono<VXAppState> {
  ENGINE_CLASS(VXAppState, eng::Behaviour)
 public:
  using Action = std::function<void()>;
  // Caller's name → action, in binding order; binding a present name replaces its action.
  using ActionTable = std::vector<std::pair<std::string, Action>>;

  // Does nothing; reaching it through `Instance` creates the persistent object.
  void Initialize() {}
  void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
  void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
  // Removes the name from both tables.
  void UnBindEvent(const std::string& eventName);

  bool isPause = false;
  bool isFocus = false;
  const ActionTable& OnGameInBackgroudEvents() const { return background_; }
  const ActionTable& OnGameIsFocusedEvents() const { return focused_; }

 protected:
  void awake() override;
  void on_application_pause(bool paused) override;
  void on_application_focus(bool focused) override;
  void on_destroy() override;

 private:
  void OnGameInBackground(int32_t key, const EventParams& params);
  void OnGameIsFocused(int32_t key, const EventParams& params);
  void log_flags(const char* notice);

  ActionTable background_;
  ActionTable focused_;
};

}  // namespace vennix
