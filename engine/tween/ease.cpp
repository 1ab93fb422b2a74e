// Easing functions.
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng::ease {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
}

float linear(float t) {
  return t;
}
float in_quad(float t) {
  return t * t;
}
float out_quad(float t) {
  return t * (2 - t);
}
float in_out_quad(float t) {
  return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}
float in_cubic(float t) {
  return t * t * t;
}
float out_cubic(float t) {
  float u = t - 1;
  return u * u * u + 1;
}
float in_out_cubic(float t) {
  // The halves meet at t = 0.5: the left gives 4 * 0.125 = 0.5, the right (-0.5) * (-1) * (-1) + 1
  // = 0.5.
  return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
}
float in_sine(float t) {
  return 1 - std::cos(t * kPi / 2);
}
float out_sine(float t) {
  return std::sin(t * kPi / 2);
}
float in_out_sine(float t) {
  return -(std::cos(kPi * t) - 1) / 2;
}
float out_back(float t) {
  // Since c3 is c1 + 1, t = 0 gives 1 - c3 + c1 = 0. The curve then passes 1, peaks near 1.1
  // around t = 0.58 and settles back, so setters receive values beyond the target.
  constexpr float c1 = 1.70158f;
  constexpr float c3 = c1 + 1;
  float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace eng::ease
