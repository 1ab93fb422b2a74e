// Event ids of the framework's application-wide notices.
#pragma once

#include <cstdint>

namespace vennix {

enum class TGlobalEvents : int32_t {
  PAUSE_GAME = 1000,
  LIVE_GAME = 1001,
  APP_ISBACKGROUND = 1002,
  APP_ISFOCUS = 1003,
  UI_LOCALIZE = 1004,
};

// The enumeration name ("PAUSE_GAME"), or the number for a value without one.
const char* to_string(TGlobalEvents id);

}  // namespace vennix
