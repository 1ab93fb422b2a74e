// The kit's entry.
#include "antiaddiction/core/anti_addiction_kit.h"

#include "antiaddiction/core/aak_lifecycle.h"
#include "antiaddiction/core/anti_addiction_core.h"
#include "antiaddiction/core/common_config.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/services/count_time_service.h"
#include "antiaddiction/services/user_service.h"
#include "engine/core/scene_object.h"

namespace game {

namespace {

// Gives the game static calls that find their per-engine state through the engine and pass the
// work to the core, the store or the countdown. KitEntryState holds the one flag init sets last;
// pause and resume check it, so they do nothing before a complete start.
struct KitEntryState : eng::EngineService {
  explicit KitEntryState(eng::Engine&) {}
  bool isinitialized = false;
};

}  // namespace

bool AntiAddictionKit::isinitialized(eng::Engine& engine) {
  return engine.service<KitEntryState>().isinitialized;
}

void AntiAddictionKit::init(eng::Engine& engine, const std::string& bundleId,
                            std::shared_ptr<IAntiAddictionCallback> protectCallBack) {
  CommonConfig::getInstance(engine).bundleId = bundleId;
  // A null callback only draws a warning: the start goes on, and handleExit later quits the
  // application itself.
  if (!protectCallBack) {
    kit_warning(engine.log(), "AntiAddictionKit init fail, protectCallBack null");
  }
  KitEntryState& state = engine.service<KitEntryState>();
  // A repeated init ends here, so its callback is not handed to the core; only the bundle id has
  // changed.
  if (state.isinitialized) return;
  // A start that failed before (region plug-in) left its object: one is enough.
  if (!engine.find_component<AAKLifecycle>(true)) {
    engine.create_object(AAKLifecycle::kObjectName).add_component<AAKLifecycle>();
  }
  AntiAddictionCore::getInstance(engine).init(std::move(protectCallBack));
  state.isinitialized = true;
}

void AntiAddictionKit::login(eng::Engine& engine, std::shared_ptr<ISrvLoginListener> listener) {
  AntiAddictionCore::getInstance(engine).login(std::move(listener));
}

void AntiAddictionKit::DeleteData(eng::Engine& engine) {
  UserService::clearLocalUsers(engine);
}

UserData* AntiAddictionKit::getCurrentUser(eng::Engine& engine) {
  // Null without a user. Otherwise it points into the core's own record, so it must not be kept
  // across a logout or a new login.
  return AntiAddictionCore::getInstance(engine).getCurrentUser();
}

void AntiAddictionKit::setForeign(eng::Engine& engine, bool foreign) {
  AntiAddictionCore::getInstance(engine).setForeign(foreign);
}

void AntiAddictionKit::onPause(eng::Engine& engine) {
  if (isinitialized(engine)) CountTimeService::onPause(engine);
}

void AntiAddictionKit::onResume(eng::Engine& engine) {
  if (isinitialized(engine)) CountTimeService::onResume(engine);
}

}  // namespace game
