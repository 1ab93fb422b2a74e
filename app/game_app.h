// One run of the game: the engine with its folders and classes, the first scene, then either a
// play script or the frame loop until the game quits.
#pragma once

#include <string>

#include "app/options.h"

namespace eng {
class SceneLoader;
}

namespace tivu {

// The first scene when none is asked for: the boot scene once the game has one, else the demo.
std::string default_first_scene(const eng::SceneLoader& loader);

// Returns the process exit code: 0 when everything passed, 1 when a play check failed or the
// game could not start, 2 for a missing play script or scene.
int run_game(const Options& options);

}  // namespace tivu
