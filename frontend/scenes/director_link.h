// How the front end's stage-scene windows reach the stage director and the scene fader: both
// live in the stage runtime and are called by operation name through the engine's dispatch.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.h"

namespace game::director_link {

// Path of the stage director's object in the stage scene.
inline constexpr std::string_view kDirectorPath = "Controller/GameController";

// The director component: `given` when it is alive, else the first script of the object at
// `kDirectorPath` that answers `StageNo`; null when there is none.
eng::Component* find(eng::Engine& engine, const eng::Ref<eng::Component>& given = {});

// Calls the director's operation `op` (no arguments); logs when it cannot be reached.
void call(eng::Engine& engine, std::string_view op, const eng::Ref<eng::Component>& given = {});

// The director's `StageNo`; 0 (logged) when it cannot be read.
int stage_no(eng::Engine& engine, const eng::Ref<eng::Component>& given = {});

// Loads a scene through the scene fader's `LoadScene` with a 1 s fade; without a fader the
// scene is loaded directly, with a log line.
void load_scene(eng::Engine& engine, const std::string& scene);

}  // namespace game::director_link
