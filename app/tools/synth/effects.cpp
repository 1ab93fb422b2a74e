// The effects: short and clean, each shaped for its use in the game.
#include <cmath>

#include "app/tools/synth/recipes.h"

namespace synth {

namespace {

// The soft tick of a dialogue line moving on.
Buffer serif_tap() {
  Buffer b(0.3, false);
  b.tone(0, 0.3, 1320, Wave::kSine, pluck(0.002, 0.035), 0.8f);
  b.tone(0, 0.3, 2640, Wave::kSine, pluck(0.001, 0.015), 0.2f);
  return b;
}

// A bright rising chime when something is picked up.
Buffer getitem() {
  Buffer b(1.2, false);
  const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int k = 0; k < 4; ++k) {
    const double at = 0.07 * k;
    const double hz = note_hz(notes[k]);
    b.tone(at, 1.2 - at, hz, Wave::kSine, pluck(0.004, 0.35), 0.5f);
    b.tone(at, 1.2 - at, hz * 2.76, Wave::kSine, pluck(0.002, 0.08), 0.12f);  // bell partial
  }
  return b;
}

// Two notes up: a choice made.
Buffer decision28() {
  Buffer b(0.5, false);
  b.tone(0, 0.5, note_hz(76), Wave::kTriangle, pluck(0.003, 0.08), 0.6f);
  b.tone(0.08, 0.42, note_hz(83), Wave::kTriangle, pluck(0.003, 0.12), 0.6f);
  return b;
}

// The car's engine starting: the starter cranks, the engine catches and settles to idle.
Buffer car_se() {
  Buffer b(3.0, false);
  Buffer crank = noise_band(1.1, false, 80, 900, 11);
  for (int i = 0; i < crank.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Uneven cranking pulses, about nine a second.
    const double pulse = 0.5 + 0.5 * std::sin(2 * 3.14159265 * 9 * t + 0.6 * std::sin(5 * t));
    crank.at(i) *= static_cast<float>(pulse * pulse * std::min(1.0, t / 0.05));
  }
  b.mix(crank, 0, 0.8f);
  b.tone(0, 1.1, 55, Wave::kSaw, swell(0.05, 0.1), 0.15f);
  // The catch: a roar that rises and falls back to a steady idle.
  b.add(1.05, 1.95, [](double t) {
    const double rev = 1 + 1.4 * std::exp(-t / 0.35) * std::min(1.0, t / 0.08);
    const double fade = std::min(1.0, (1.95 - t) / 0.4);
    const double hz = 32 * rev;
    double s = 0;
    for (int h = 1; h <= 6; ++h) s += std::sin(2 * 3.14159265 * hz * h * t) / h;
    return static_cast<float>(s * 0.35 * fade * std::min(1.0, t / 0.03));
  });
  Buffer rumble = noise_band(1.95, false, 40, 300, 12);
  b.mix(rumble, 1.05, 0.35f);
  low_pass(b, 2500);
  return b;
}

// One key of a keypad: a tiny click with a little pitch.
Buffer keyboard1() {
  Buffer b(0.2, false);
  Buffer click = noise_band(0.03, false, 1500, 6000, 21);
  b.mix(click, 0, 0.5f);
  b.tone(0, 0.2, 1800, Wave::kSine, pluck(0.001, 0.02), 0.6f);
  b.decay(0.03);
  return b;
}

// A plain button: a short blip that drops a little.
Buffer btn() {
  Buffer b(0.3, false);
  b.tone(0, 0.3, 900, Wave::kSine, pluck(0.002, 0.05), 0.8f, 0.5);
  b.tone(0, 0.3, 1800, Wave::kSine, pluck(0.001, 0.02), 0.15f, 0.5);
  return b;
}

// A wooden lid creaking open and falling back with a knock.
Buffer hako_open() {
  Buffer b(0.8, false);
  // The creak: a rough tone that slides up.
  b.add(0, 0.55, [](double t) {
    const double hz = 240 + 260 * t;
    const double rough = 1 + 0.5 * std::sin(2 * 3.14159265 * 31 * t);
    const double env = std::min(1.0, t / 0.05) * std::min(1.0, (0.55 - t) / 0.1);
    return static_cast<float>(
        std::sin(2 * 3.14159265 * hz * t + 2 * std::sin(2 * 3.14159265 * 2 * hz * t)) * rough *
        env * 0.35);
  });
  Buffer knock = noise_band(0.25, false, 60, 700, 31);
  knock.decay(0.04);
  b.mix(knock, 0.55, 1.0f);
  b.tone(0.55, 0.25, 110, Wave::kSine, pluck(0.002, 0.06), 0.6f);
  return b;
}

// A latch clicking open.
Buffer hako_open2() {
  Buffer b(0.4, false);
  for (double at : {0.0, 0.09}) {
    Buffer snap = noise_band(0.06, false, 800, 5000, at > 0 ? 41 : 42);
    snap.decay(0.008);
    b.mix(snap, at, 0.9f);
  }
  b.tone(0.09, 0.31, 520, Wave::kSine, pluck(0.001, 0.05), 0.4f);
  return b;
}

// A hollow plastic push button.
Buffer pura_btn() {
  Buffer b(0.3, false);
  b.tone(0, 0.3, 620, Wave::kTriangle, pluck(0.001, 0.04), 0.7f, 0.7);
  b.tone(0, 0.3, 1240, Wave::kSine, pluck(0.001, 0.02), 0.2f);
  Buffer tick = noise_band(0.02, false, 2000, 7000, 51);
  b.mix(tick, 0, 0.25f);
  return b;
}

// A campfire: a soft roar with crackles and pops. It loops without a seam, since the game
// plays it over and over while the fire burns.
Buffer takibi() {
  const double length = 2.5;
  Buffer b = noise_band(length, true, 60, 500, 61);
  b.scale(0.5f);
  Noise pick(62);
  Buffer pops(length, true);
  for (int k = 0; k < 38; ++k) {
    const double at = pick.uniform() * length;
    const double size = 0.3 + 0.7 * pick.uniform();
    const double decay = 0.002 + 0.006 * pick.uniform();
    Buffer pop = noise_band(0.05, false, 1200, 8000, 63 + static_cast<uint32_t>(k));
    pop.decay(decay);
    pops.mix(pop, at, static_cast<float>(size));
  }
  b.mix(pops, 0, 1.2f);
  return b;
}

// A wrong code: two low buzzes.
Buffer stage10_err() {
  Buffer b(0.6, false);
  b.tone(0, 0.22, 196, Wave::kSquare, swell(0.005, 0.04), 0.35f);
  b.tone(0.26, 0.3, 147, Wave::kSquare, swell(0.005, 0.08), 0.35f);
  low_pass(b, 1800);
  return b;
}

}  // namespace

std::vector<Recipe> effect_recipes() {
  return {{"serif_tap", serif_tap},
          {"getitem", getitem},
          {"decision28", decision28},
          {"car_se", car_se},
          {"keyboard1", keyboard1},
          {"btn", btn},
          {"hako_open", hako_open},
          {"hako_open2", hako_open2},
          {"pura_btn", pura_btn},
          {"takibi", takibi},
          {"stage10_err", stage10_err, 0.3f}};  // a square buzz is loud
}

}  // namespace synth
