// Packaged text resources.
#include "vennix/ads/text_resource.h"

#include "engine/assets/bundles.h"
#include "engine/scene/scene_loader.h"

namespace vennix {

// Finds a text in the resources bundle, loading the bundle if needed, and returns a copy that does
// not depend on the bundle afterwards.
std::optional<std::string> LoadTextResource(eng::Engine& engine, const std::string& path) {
  eng::Bundle* bundle =
      engine.service<eng::Bundles>().load_if_present(eng::SceneLoader::kResourcesBundle);
  if (!bundle) return std::nullopt;
  const std::string* text = bundle->find(path);
  if (!text) return std::nullopt;
  return *text;
}

}  // namespace vennix
