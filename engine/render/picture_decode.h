// Pictures from encoded bytes (PNG, JPEG, ...) received at run time, checked by decoding them
// with SDL_image.
#pragma once

#include <string>

#include "engine/assets/sprite.h"

namespace eng {

// A sprite named `name` holding `bytes` with the decoded picture's size; null when the bytes
// are no picture SDL_image can read (`error`, when given, receives its reason).
SpritePtr decode_picture(std::string name, std::string bytes, std::string* error = nullptr);

}  // namespace eng
