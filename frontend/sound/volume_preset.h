// Start-up hook of the sound service's volume settings: touching it makes the service exist.
#pragma once

namespace eng {
class Engine;
}

namespace game {

class VolumePreset {
 public:
  // Makes sure the sound service exists (creating it when needed).
  static void init(eng::Engine& engine);
};

}  // namespace game
