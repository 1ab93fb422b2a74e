// `RegionDection`: the device-region plug-in, reached through the engine's bridge.
#pragma once

#include <string>

#include "engine/core/engine.h"

namespace game {

class RegionDection {
 public:
  static constexpr const char* kClassName = "com.aak.regionplugin.AAKRegionDetection";
  // The device's region code ("CN" for the restricted region). The class handle is released
  // afterwards; a failure of the call (eng::BridgeError) reaches the caller.
  static std::string GetCurrentLocale(eng::Engine& engine);
};

}  // namespace game
