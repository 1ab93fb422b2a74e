// One run of the game: the engine with its folders and classes, the first scene, then either a
// play script or the frame loop until the game quits.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/options.h"

namespace eng {
class ClassRegistry;
class SceneLoader;
}  // namespace eng

namespace tivu {

// The first scene when none is asked for: the boot scene once the game has one, else the demo.
std::string default_first_scene(const eng::SceneLoader& loader);

// Registers more classes after the game's own lists, such as a test fixture's stand-ins for
// game classes (`ClassRegistry::replace`).
using ExtraRegistration = std::function<void(eng::ClassRegistry&)>;

// Returns the process exit code: 0 when everything passed, 1 when a play check failed or the
// game could not start, 2 for a missing play script or scene.
int run_game(const Options& options, const ExtraRegistration& extra_registration = {});

// The whole command line of an executable named `program`: options parsed (usage and exit code
// 2 on a mistake, the usage for --help), then `run_game`.
int run_command_line(const std::string& program, const std::vector<std::string>& args,
                     const ExtraRegistration& extra_registration = {});

}  // namespace tivu
