// What each of the game's clips sounds like: one recipe a clip, by clip name.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/tools/synth/signal.h"

namespace synth {

struct Recipe {
  std::string name;
  std::function<Buffer()> make;
  float peak = 0.7f;  // the loudest sample after normalising; effects sit above the music
};

// Short effects (the bundle "se").
std::vector<Recipe> effect_recipes();
// Music and ambience (the bundle "bgm").
std::vector<Recipe> music_recipes();

}  // namespace synth
