// Layers of the event bus; a layer owns the keys layer × 65536 + id for ids 0 to 65536.
#pragma once

#include <cstdint>

namespace vennix {

class TEventLayer {
 public:
  enum class LayerEnum : int32_t {
    KERNEL_EVT = 0,
    UI_EVT = 1,
    AUDIO_EVT = 2,
    GAMEPLAY_EVT = 3,
    VENNIX_INTERNAL = 4,
  };
  static constexpr int32_t maxEventCount = 65536;
};

}  // namespace vennix
