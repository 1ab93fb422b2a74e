// Registration list of the vennix folder's script classes.
#include "vennix/register_vennix.h"

#include "engine/reflect/class_registry.h"
#include "vennix/core/vennix_app_rate.h"
#include "vennix/events/sound_pause_components.h"
#include "vennix/events/vx_app_state.h"
#include "vennix/prefs/x_player_prefs_app_listener.h"

namespace game {

void register_vennix_classes(eng::ClassRegistry& registry) {
  registry.add<vennix::VXAppState>();
  registry.add<vennix::SoundPauseComponents>();
  registry.add<vennix::VennixAppRate>();
  registry.add<vennix::XPlayerPrefsAppListener>();
}

}  // namespace game
