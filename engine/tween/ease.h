// Easing functions: map the linear progress 0..1 of a tween to the eased progress.
#pragma once

namespace eng {

using EaseFn = float (*)(float);

namespace ease {
float linear(float t);
float in_quad(float t);
float out_quad(float t);
float in_out_quad(float t);
float in_cubic(float t);
float out_cubic(float t);
float in_out_cubic(float t);
float in_sine(float t);
float out_sine(float t);
float in_out_sine(float t);
float out_back(float t);
}  // namespace ease

}  // namespace eng
