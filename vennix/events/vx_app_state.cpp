// Application state: background and foreground notices on the bus, and their actions.
#include "vennix/events/vx_app_state.h"

#include <algorithm>

#include "vennix/core/framework_log.h"
#include "vennix/events/game_event_mgr.h"

namespace vennix {

namespace {
using Layer = TEventLayer::LayerEnum;

// A present name keeps its place in the run order and only its action changes, so each name occurs
// at most once in a table.
void bind(VXAppState::ActionTable& table, VXAppState::Action action, const std::string& name) {
  for (auto& [bound, old] : table) {
    if (bound == name) {
      old = std::move(action);
      return;
    }
  }
  table.emplace_back(name, std::move(action));
}

void unbind(VXAppState::ActionTable& table, const std::string& name) {
  std::erase_if(table, [&](auto& entry) { return entry.first == name; });
}

// Runs every bound action; a failing one ends the run and reaches the sender.
void run_all(const VXAppState::ActionTable& table) {
  // An action may bind or unbind names while it runs, which would invalidate a walk over the live
  // table. With the copy, such changes count from the next notice: an action unbound by an earlier
  // one still runs this time.
  VXAppState::ActionTable snapshot = table;
  for (auto& [name, action] : snapshot) {
    // A name can be bound to an empty function, and calling one would throw.
    if (action) action();
  }
}
}  // namespace

void VXAppState::awake() {
  engine().service<FrameworkLog::Link>();
  auto& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, OnEvent::Of(this, &VXAppState::OnGameInBackground),
                Layer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, OnEvent::Of(this, &VXAppState::OnGameIsFocused),
                Layer::KERNEL_EVT);
}

void VXAppState::on_destroy() {
  auto& bus = GameEventMgr::Instance();
  // These must match the layer and method pairs used in awake, or the bus would keep calling
  // through a pointer to a destroyed object.
  bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND,
                  OnEvent::Of(this, &VXAppState::OnGameInBackground), Layer::KERNEL_EVT);
  bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, OnEvent::Of(this, &VXAppState::OnGameIsFocused),
                  Layer::KERNEL_EVT);
  background_.clear();
  focused_.clear();
}

void VXAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
  bind(background_, std::move(action), eventName);
}

void VXAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
  bind(focused_, std::move(action), eventName);
}

// A name bound in only one table is fine; the other is left as it was.
void VXAppState::UnBindEvent(const std::string& eventName) {
  unbind(background_, eventName);
  unbind(focused_, eventName);
}

void VXAppState::log_flags(const char* notice) {
  log().debug(std::string("[VXAppState]") + notice + " isPause:" + (isPause ? "True" : "False") +
              ", isFocus:" + (isFocus ? "True" : "False"));
}

// Only records the flag; nothing is sent until a focus notice reads it.
void VXAppState::on_application_pause(bool paused) {
  isPause = paused;
  log_flags("OnApplicationPause");
}

void VXAppState::on_application_focus(bool focused) {
  isFocus = focused;
  log_flags("OnApplicationFocus");
  // The flag counts as it stands when focus changes. For example, pause(true) then focus(false)
  // sends APP_ISBACKGROUND, which comes back through the bus to OnGameInBackground and runs the
  // background actions; focus(false) while isPause is false is only logged.
  if (!isPause) return;
  auto& bus = GameEventMgr::Instance();
  if (focused) {
    bus.Send(TGlobalEvents::APP_ISFOCUS, Layer::KERNEL_EVT);
  } else {
    bus.Send(TGlobalEvents::APP_ISBACKGROUND, Layer::KERNEL_EVT);
  }
}

void VXAppState::OnGameInBackground(int32_t, const EventParams&) {
  log().debug("[VXAppState]应用切入到了后台");
  run_all(background_);
}

void VXAppState::OnGameIsFocused(int32_t, const EventParams&) {
  log().debug("[VXAppState]应用回到了前台");
  run_all(focused_);
}

}  // namespace vennix
