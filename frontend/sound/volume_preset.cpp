// Volume preset.
#include "frontend/sound/volume_preset.h"

#include "frontend/sound/sound_manager.h"

namespace game {

void VolumePreset::init(eng::Engine& engine) {
  SoundManager::Instance(engine);
}

}  // namespace game
