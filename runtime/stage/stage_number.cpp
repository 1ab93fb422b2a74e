// Finding the live stage-number holder.
#include "runtime/stage/stage_number.h"

#include "frontend/scenes/stage_manager.h"

namespace game {

StageManager* live_stage_manager(eng::Engine& engine) {
  for (StageManager* holder : engine.find_components<StageManager>()) {
    if (!holder->destroy_pending()) return holder;
  }
  return nullptr;
}

}  // namespace game
