// `VennixSystem`: the framework's pause state. The advert layer's pause and live messages freeze
// the engine's time scale and restore it, announcing PAUSE_GAME and LIVE_GAME on AUDIO_EVT.
// The state is kept per engine.
#pragma once

#include "engine/core/engine.h"

namespace vennix {

class VennixSystem {
 public:
  static bool IsGamePause(eng::Engine& engine);
  // Starts the analytics tracker manager (once, at launch).
  static void InitAllSystem(eng::Engine& engine);
  // true: pause flag set, PAUSE_GAME sent, the time scale saved and set to 0. A pause while
  // already paused keeps the scale saved by the first one, so the live message restores it.
  // false: pause flag cleared, the saved time scale restored, LIVE_GAME sent.
  static void SetGamePauseActive(eng::Engine& engine, bool pause);
};

}  // namespace vennix
