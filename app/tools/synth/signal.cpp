// Synthesiser building blocks.
#include "app/tools/synth/signal.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {
// Clips are built by addition: tone and mix both hand a function of time to Buffer::add, which
// alone decides where samples land and whether they wrap or are dropped. Filters, decay and gain
// rework the whole buffer in place, so they affect just what was added before the call. Noise
// depends on its seed alone, so equal arguments give equal samples.
constexpr double kPi = 3.14159265358979323846;

// One pass of a one-pole low-pass; returns the state it ends with.
float low_pass_pass(std::vector<float>& s, double cutoff, float state) {
  // The share of the gap to the input closed per sample: a cutoff of 2500 Hz gives 1 -
  // exp(-0.712), about 0.51.
  const float a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * cutoff / kRate));
  for (float& x : s) {
    state += a * (x - state);
    x = state;
  }
  return state;
}
}  // namespace

float wave_at(Wave wave, double p) {
  const double f = p - std::floor(p);
  switch (wave) {
    case Wave::kSine:
      return static_cast<float>(std::sin(2.0 * kPi * f));
    case Wave::kTriangle:
      return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
    case Wave::kSaw:
      return static_cast<float>(2.0 * f - 1.0);
    case Wave::kSquare:
      return f < 0.5 ? 1.0f : -1.0f;
  }
  return 0;
}

Envelope pluck(double attack, double decay) {
  return [attack, decay](double t, double length) {
    // A short fade at the very end, so a cut note never clicks.
    const double tail = std::min(1.0, (length - t) / 0.01);
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    return static_cast<float>(rise * std::exp(-std::max(0.0, t - attack) / decay) * tail);
  };
}

// A note shorter than attack plus release follows the lower of the two ramps, so it turns down
// before reaching full gain.
Envelope swell(double attack, double release) {
  return [attack, release](double t, double length) {
    const double rise = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    const double fall = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
    const double g = std::max(0.0, std::min(rise, fall));
    return static_cast<float>(g * g * (3 - 2 * g));  // smooth at both ends
  };
}

// An xorshift state of zero would stay zero for good, which is why the constructor swaps seed 0
// for 1.
float Noise::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<double>(state_) / 2147483648.0 - 1.0);
}

Buffer::Buffer(double seconds, bool loop)
    : samples_(static_cast<size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

float& Buffer::at(int i) {
  return samples_[static_cast<size_t>(i)];
}

void Buffer::add(double start, double length, const std::function<float(double)>& f, float gain) {
  const int first = static_cast<int>(std::lround(start * kRate));
  const int count = static_cast<int>(std::lround(length * kRate));
  const int n = size();
  for (int k = 0; k < count; ++k) {
    int i = first + k;
    if (loop_) {
      // The second modulo handles negative positions, since % keeps the sign: with n = 100, -1
      // becomes 99. f still gets time from the sound's own start, so a wrapped tail continues in
      // phase.
      i = ((i % n) + n) % n;
    } else if (i < 0 || i >= n) {
      continue;
    }
    samples_[static_cast<size_t>(i)] += gain * f(static_cast<double>(k) / kRate);
  }
}

void Buffer::tone(double start, double length, double freq, Wave wave, const Envelope& env,
                  float gain, double glide) {
  // glide must be above 0 for its logarithm. At 1 the logarithm is 0 and the glide formula would
  // divide 0 by 0, hence the plain freq * t branch.
  const double log_glide = std::log(glide);
  add(
      start, length,
      [&](double t) {
        // Phase of an exponential glide: integral of freq * glide^t.
        const double cycles = std::abs(log_glide) < 1e-9
                                  ? freq * t
                                  : freq * (std::exp(log_glide * t) - 1) / log_glide;
        return wave_at(wave, cycles) * env(t, length);
      },
      gain);
}

void Buffer::mix(const Buffer& other, double start, float gain) {
  const std::vector<float>& s = other.samples();
  add(
      start, other.seconds(),
      [&](double t) {
        const size_t i = std::min(s.size() - 1, static_cast<size_t>(std::lround(t * kRate)));
        return s[i];
      },
      gain);
}

void Buffer::normalise(float peak) {
  float top = 0;
  for (float x : samples_) top = std::max(top, std::abs(x));
  // A silent buffer stays as it is, since there is no peak to divide by.
  if (top <= 0) return;
  for (float& x : samples_) x *= peak / top;
}

void Buffer::scale(float gain) {
  for (float& x : samples_) x *= gain;
}

// Time runs from the buffer's first sample, so a burst must be decayed before it is mixed into a
// longer clip.
void Buffer::decay(double tau) {
  for (size_t i = 0; i < samples_.size(); ++i) {
    samples_[i] *= static_cast<float>(std::exp(-static_cast<double>(i) / kRate / tau));
  }
}

void low_pass(Buffer& buffer, double cutoff) {
  std::vector<float> original = buffer.samples();
  std::vector<float> pass = original;
  float state = low_pass_pass(pass, cutoff, 0);
  if (buffer.loop()) {
    // The second pass restarts from the unfiltered samples and carries over only the state;
    // filtering the first result again would cut the highs twice.
    pass = original;
    low_pass_pass(pass, cutoff, state);
  }
  for (int i = 0; i < buffer.size(); ++i) buffer.at(i) = pass[static_cast<size_t>(i)];
}

void high_pass(Buffer& buffer, double cutoff) {
  std::vector<float> original = buffer.samples();
  low_pass(buffer, cutoff);
  for (int i = 0; i < buffer.size(); ++i) {
    buffer.at(i) = original[static_cast<size_t>(i)] - buffer.at(i);
  }
}

Buffer noise_band(double seconds, bool loop, double low, double high, uint32_t seed) {
  Buffer b(seconds, loop);
  Noise noise(seed);
  for (int i = 0; i < b.size(); ++i) b.at(i) = noise.next();
  // A bound of 0 or less leaves out its filter.
  if (high > 0) low_pass(b, high);
  if (low > 0) high_pass(b, low);
  return b;
}

double note_hz(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace synth
