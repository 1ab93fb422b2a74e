// The framework's pause state and the time scale it freezes.
#include "vennix/events/vennix_system.h"

#include "vennix/core/framework_log.h"
#include "vennix/events/game_event_mgr.h"
#include "vennix/trackers/vennix_tracker_mgr.h"

namespace vennix {

namespace {
class PauseState : public eng::EngineService {
 public:
  explicit PauseState(eng::Engine& engine) { engine.service<FrameworkLog::Link>(); }
  bool isGamePause = false;
  float timeScale = 1.0f;
};
}  // namespace

bool VennixSystem::IsGamePause(eng::Engine& engine) {
  return engine.service<PauseState>().isGamePause;
}

void VennixSystem::InitAllSystem(eng::Engine& engine) {
  VennixTrackerMgr::Instance(engine).Init();
}

void VennixSystem::SetGamePauseActive(eng::Engine& engine, bool pause) {
  auto& state = engine.service<PauseState>();
  auto& bus = GameEventMgr::Instance();
  if (pause) {
    bool already_paused = state.isGamePause;
    state.isGamePause = true;
    bus.Send(TGlobalEvents::PAUSE_GAME, TEventLayer::LayerEnum::AUDIO_EVT);
    // A repeated pause must not save the frozen scale: the live message would keep it at 0.
    if (!already_paused) state.timeScale = static_cast<float>(engine.time().time_scale());
    engine.time().set_time_scale(0);
  } else {
    state.isGamePause = false;
    engine.time().set_time_scale(state.timeScale);
    bus.Send(TGlobalEvents::LIVE_GAME, TEventLayer::LayerEnum::AUDIO_EVT);
  }
}

}  // namespace vennix
