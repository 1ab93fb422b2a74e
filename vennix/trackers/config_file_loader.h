// The reading rule shared by the trackers' packaged configuration files.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "vennix/core/framework_utils.h"

namespace vennix {

// A text with both braces is parsed into T ("Load QConfigFile... ok"); any other text gives an
// empty T ("Load QConfigFile... failed"). A damaged file counts as none (its fault is logged), so
// the tracker's start goes on without ids rather than failing its caller.
template <typename T>
T LoadConfigFile(eng::Log& log, std::string_view json) {
  if (json.find('{') == std::string_view::npos || json.find('}') == std::string_view::npos) {
    log.debug("Load QConfigFile... failed");
    return T{};
  }
  try {
    if (auto file = FrameworkUtils::JsonDeserialize<T>(json)) {
      log.debug("Load QConfigFile... ok");
      return *file;
    }
    log.error("Load QConfigFile... failed: not a configuration object");
  } catch (const nlohmann::json::exception& e) {
    log.error(std::string("Load QConfigFile... failed: ") + e.what());
  }
  return T{};
}

}  // namespace vennix
