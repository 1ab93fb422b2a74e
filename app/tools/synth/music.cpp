// The music: calm pieces built from one shape (a chord per bar as a soft pad, a plucked bass, a
// quiet arpeggio and a seeded melody), each piece stating only its key, tempo, chords and voices.
// The loops are whole bars long and wrap their ringing notes round to the start, so they loop
// without a seam; the short pieces fade out. The car's ambience loops the same way.
#include <cmath>

#include "app/tools/synth/recipes.h"

namespace synth {

namespace {

struct Chord {
  int root;  // MIDI note of the chord's root, in the octave below middle C
  bool minor;
};

struct Piece {
  double bpm;
  int bars;
  bool loop;
  std::vector<Chord> chords;  // one a bar, repeated
  Wave lead;                  // the melody's voice
  double lead_gain;
  uint32_t seed;  // the melody's choices
  bool arpeggio;
};

std::vector<int> chord_notes(const Chord& c) {
  return {c.root, c.root + (c.minor ? 3 : 4), c.root + 7};
}

Buffer render(const Piece& p) {
  const double beat = 60.0 / p.bpm;
  const double bar = 4 * beat;
  Buffer b(bar * p.bars, p.loop);
  Noise pick(p.seed);
  int last_step = 2;
  for (int k = 0; k < p.bars; ++k) {
    const Chord& c = p.chords[static_cast<size_t>(k) % p.chords.size()];
    const double at = k * bar;
    const std::vector<int> notes = chord_notes(c);
    // Pad: the chord an octave up, two slightly detuned voices, overlapping the next bar.
    for (int n : notes) {
      const double hz = note_hz(n + 12);
      b.tone(at, bar + 0.6, hz, Wave::kSine, swell(0.5, 0.7), 0.10f);
      b.tone(at, bar + 0.6, hz * 1.003, Wave::kTriangle, swell(0.6, 0.7), 0.05f);
    }
    // Bass on beats one and three.
    for (int q : {0, 2}) {
      b.tone(at + q * beat, beat * 2, note_hz(c.root - 12), Wave::kTriangle, pluck(0.01, 0.5),
             0.28f);
    }
    // Arpeggio in eighths, up through the chord.
    if (p.arpeggio) {
      for (int e = 0; e < 8; ++e) {
        const int n = notes[static_cast<size_t>(e % 3)] + 24;
        b.tone(at + e * beat / 2, beat * 1.5, note_hz(n), Wave::kSine, pluck(0.005, 0.18), 0.07f);
      }
    }
    // Melody: chord and passing notes of the scale in quarters, with rests, moving by steps.
    const int scale[] = {0, 2, 4, 5, 7, 9, 11, 12, 14, 16};
    const int key = p.chords.front().root;
    for (int q = 0; q < 4; ++q) {
      if (pick.uniform() < 0.3) continue;
      const int move = static_cast<int>(pick.uniform() * 5) - 2;
      last_step = std::max(0, std::min(9, last_step + move));
      int n = key + 24 + scale[last_step];
      // On the strong beats, lean to the nearest chord note.
      if (q == 0) {
        int best = n, distance = 99;
        for (int cn : notes) {
          for (int o = 12; o <= 48; o += 12) {
            if (std::abs(cn + o - n) < distance) {
              distance = std::abs(cn + o - n);
              best = cn + o;
            }
          }
        }
        n = best;
      }
      const double len = pick.uniform() < 0.4 ? beat * 2 : beat;
      b.tone(at + q * beat, len + 0.4, note_hz(n), p.lead, pluck(0.02, 0.45),
             static_cast<float>(p.lead_gain));
    }
  }
  if (!p.loop) {
    // The last bar fades away.
    const int from = static_cast<int>((b.seconds() - bar) * kRate);
    for (int i = from; i < b.size(); ++i) {
      const double g = 1.0 - static_cast<double>(i - from) / (b.size() - from);
      b.at(i) *= static_cast<float>(g * g);
    }
  }
  low_pass(b, 5000);
  return b;
}

// C major, slow and warm: the evening at the campsite.
Buffer loop_10() {
  return render({60,
                 16,
                 true,
                 {{48, false}, {45, true}, {41, false}, {43, false}},
                 Wave::kTriangle,
                 0.16,
                 101,
                 true});
}

// F major, light steps: a stray cat about the site.
Buffer noraneko_loop() {
  return render({80,
                 24,
                 true,
                 {{41, false},
                  {38, true},
                  {46, false},
                  {48, false},
                  {41, false},
                  {45, true},
                  {46, false},
                  {48, false}},
                 Wave::kSine,
                 0.2,
                 202,
                 true});
}

// The opening of the evening music: two bars that lead into it.
Buffer start_10() {
  return render({60, 2, false, {{48, false}, {43, false}}, Wave::kTriangle, 0.16, 103, true});
}

// G major: the cat's tune, first heard once and then looping.
Piece neko_piece(int bars, bool loop) {
  return {90,          bars, loop, {{43, false}, {40, true}, {48, false}, {50, false}},
          Wave::kSine, 0.2,  303,  false};
}
Buffer neko() {
  return render(neko_piece(3, false));
}
Buffer neko_loop() {
  return render(neko_piece(18, true));
}

// The car on the road: the engine's steady hum and the tyres' rush, without a seam.
Buffer car_loop() {
  const double length = 6.0;
  Buffer b(length, true);
  // Frequencies with whole cycles in the loop, so the hum joins its start exactly.
  for (int h = 1; h <= 5; ++h) {
    const double hz = std::round(36.0 * h * length) / length;
    b.tone(
        0, length, hz, Wave::kSine, [](double, double) { return 1.0f; }, 0.3f / h);
  }
  Buffer road = noise_band(length, true, 100, 900, 404);
  b.mix(road, 0, 1.2f);
  return b;
}

}  // namespace

std::vector<Recipe> music_recipes() {
  constexpr float kPeak = 0.5f;  // under the effects
  return {{"10_loop", loop_10, kPeak},     {"noraneko_loop", noraneko_loop, kPeak},
          {"10_start", start_10, kPeak},   {"neko", neko, kPeak},
          {"neko_loop", neko_loop, kPeak}, {"car_loop", car_loop, kPeak}};
}

}  // namespace synth
