// Registration lists of the executable.
#include "app/class_lists.h"

#include "antiaddiction/register_antiaddiction.h"
#include "app/demo/demo_room.h"
#include "app/demo/demo_switch.h"
#include "areas/register_areas.h"
#include "engine/play/play_commands.h"
#include "engine/reflect/class_registry.h"
#include "frontend/register_frontend.h"
#include "platform/platform_play_commands.h"
#include "runtime/register_runtime.h"
#include "runtime/stage/stage_play_commands.h"
#include "stages/register_stages.h"
#include "vennix/prefs/x_player_prefs_play_commands.h"
#include "vennix/register_vennix.h"

namespace tivu {

// Hands one registry to each subsystem's registration function in turn, then adds the demo classes
// directly; add_game_play_commands passes its command set along in the same way. A new subsystem
// or command folder needs its own call here to be registered through these lists.
void register_game_classes(eng::ClassRegistry& registry) {
  game::register_runtime_classes(registry);
  game::register_stages_classes(registry);
  game::register_areas_classes(registry);
  game::register_vennix_classes(registry);
  game::register_antiaddiction_classes(registry);
  game::register_frontend_classes(registry);
  // These are added class by class, not through a list function.
  registry.add<DemoRoom>();
  registry.add<DemoSwitch>();
}

void add_game_play_commands(eng::PlayCommands& commands) {
  game::add_stage_play_commands(commands);
  vennix::add_xpref_play_commands(commands);
  platform::add_platform_play_commands(commands);
}

}  // namespace tivu
