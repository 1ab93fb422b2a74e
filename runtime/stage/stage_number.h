// The live stage-number holder of the loaded scenes, as the stage root and the scene fader see it.
#pragma once

#include "engine/core/engine.h"

namespace game {

class StageManager;

// The first active `StageManager` of the loaded scenes and the kept objects that is not about to
// be destroyed (a scene's own copy that gives way to the kept one is skipped); null when there is
// none. Never makes one.
StageManager* live_stage_manager(eng::Engine& engine);

}  // namespace game
