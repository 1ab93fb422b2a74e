// Pictures from encoded bytes (PNG, JPEG, ...) received at run time, checked by decoding them
// with SDL_image.
#pragma once

#include <string>

#include "engine/assets/sprite.h"

namespace eng {

// The largest width and height accepted, checked from the header before decoding.
inline constexpr int kMaxPictureSide = 4096;

// A sprite named `name` holding `bytes` with the decoded picture's size; null when the bytes
// are no picture SDL_image can read, are of a type whose header gives no size, or announce a
// side above kMaxPictureSide (`error`, when given, receives its reason).
SpritePtr decode_picture(std::string name, std::string bytes, std::string* error = nullptr);

}  // namespace eng
