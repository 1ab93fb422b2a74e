// The kit's log lines: every one carries the "[AntiAddictionKit]" prefix.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace game {

inline constexpr std::string_view kKitLogPrefix = "[AntiAddictionKit]";

inline std::string kit_line(std::string_view text) {
  return std::string(kKitLogPrefix) + std::string(text);
}
inline void kit_debug(eng::Log& log, std::string_view text) { log.debug(kit_line(text)); }
inline void kit_warning(eng::Log& log, std::string_view text) { log.warning(kit_line(text)); }

}  // namespace game
