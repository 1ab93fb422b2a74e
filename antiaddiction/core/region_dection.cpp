// The region plug-in call.
#include "antiaddiction/core/region_dection.h"

#include "engine/bridge/bridge.h"
#include "engine/bridge/bridge_handle.h"

namespace game {

// Hands the player's current activity to the plug-in's static method and returns the region code
// as an owned string, which outlives the disposed class handle.
std::string RegionDection::GetCurrentLocale(eng::Engine& engine) {
  eng::BridgeClass player(engine, std::string(eng::kPlayerClassName));
  eng::BridgeObject activity = player.get_static<eng::BridgeObject>("currentActivity");
  eng::BridgeClass plugin(engine, kClassName);
  std::string code = plugin.call_static<std::string>("AAKDeviceCurrentLocale", activity);
  plugin.dispose();
  return code;
}

}  // namespace game
