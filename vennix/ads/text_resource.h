// Packaged text resources by path (the resources bundle), as the framework's configuration
// files are read.
#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"

namespace vennix {

// The text of the resource at `path` ("AndroidConfig/VXADLocalData", extension optional);
// absent when the bundle or the resource is missing.
std::optional<std::string> LoadTextResource(eng::Engine& engine, const std::string& path);

}  // namespace vennix
