// The sound synthesiser's building blocks: a mono sample buffer, oscillators, envelopes, seeded
// noise and simple filters. Every clip is made from these at build time, so the same build always
// writes the same files.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

constexpr int kRate = 22050;  // samples per second; plenty for these sounds, half the bytes

enum class Wave { kSine, kTriangle, kSaw, kSquare };

// One period of the wave at phase p (cycles; any real value).
float wave_at(Wave wave, double p);

// Gain over a note's time t (seconds) of length `length`.
using Envelope = std::function<float(double t, double length)>;
// Linear attack, then exponential decay with the given time constant (a plucked or struck note).
Envelope pluck(double attack, double decay);
// Attack, sustain at full, release at the end (a pad or a held tone).
Envelope swell(double attack, double release);

// Deterministic white noise in -1..1.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
  float next();
  // Uniform in 0..1.
  double uniform() { return (next() + 1.0) * 0.5; }

 private:
  uint32_t state_;
};

// A mono clip being built. A looping buffer wraps what is added past its end round to its start,
// so a note that rings over the loop point goes on from the start, and the loop has no seam.
class Buffer {
 public:
  Buffer(double seconds, bool loop);
  int size() const { return static_cast<int>(samples_.size()); }
  double seconds() const { return static_cast<double>(size()) / kRate; }
  bool loop() const { return loop_; }
  float& at(int i);
  const std::vector<float>& samples() const { return samples_; }

  // Adds `gain * f(t)` for t in [0, length) from `start` seconds on.
  void add(double start, double length, const std::function<float(double t)>& f, float gain = 1);
  // A tone of `freq` Hz shaped by `env`; `glide` multiplies the frequency per second (1: steady).
  void tone(double start, double length, double freq, Wave wave, const Envelope& env, float gain,
            double glide = 1);
  // Adds another buffer from `start` on.
  void mix(const Buffer& other, double start, float gain = 1);
  // Scales the whole buffer so its peak is `peak`.
  void normalise(float peak);
  void scale(float gain);
  // Multiplies by exp(-t / tau): a struck sound dying away.
  void decay(double tau);

 private:
  std::vector<float> samples_;
  bool loop_;
};

// One-pole filters over the buffer in place, by cut-off frequency. On a looping buffer they run
// twice round, so the filter's state at the start is the one it ends with.
void low_pass(Buffer& buffer, double cutoff);
void high_pass(Buffer& buffer, double cutoff);
// A band of noise: white noise low- and high-passed, for `seconds`.
Buffer noise_band(double seconds, bool loop, double low, double high, uint32_t seed);

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double note_hz(int midi);

}  // namespace synth
