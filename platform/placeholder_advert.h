// The desktop stand-in of a full-screen advert: for a person at the game window, each
// interstitial or video show of the advert layer covers the game with a placeholder panel that
// counts down in real time and then answers like the real layer: "SEND_GAME_PAUSE" as it
// appears, "onADCloseCallback" and "SEND_GAME_LIVE" as it goes. Without fill, a show fails at
// once. Headless runs and tests keep the layer's scripted answers (this is not enabled there).
#pragma once

#include "engine/core/engine.h"

namespace platform {

class AndroidSide;

struct PlaceholderAdvertSettings {
  double seconds = 5.0;  // how long the placeholder covers the game
  bool fill = true;      // an advert is ready to show
};

// Puts the placeholder in front of the advert layer of an installed Android side.
void enable_placeholder_adverts(AndroidSide& side, PlaceholderAdvertSettings settings = {});

}  // namespace platform
