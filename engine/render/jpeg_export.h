// JPEG files of what the engine shows: the scene as it stands (a screenshot painted off screen,
// like `save_screenshot`) and a sprite's picture. Share sheets take JPEG files.
#pragma once

#include <string>

namespace eng {

class Engine;
class Log;
struct Sprite;

inline constexpr int kDefaultJpegQuality = 75;
inline constexpr int kPlaceholderSide = 64;

// The scene painted at width x height pixels, written as JPEG; false (logged) when the picture
// cannot be made or written.
bool save_screenshot_jpg(Engine& engine, const std::string& path, int width, int height,
                         int quality = kDefaultJpegQuality);

// The sprite's picture written as JPEG (transparency is dropped). A sprite without a picture
// is written as a flat panel of its colour at its size (kPlaceholderSide square when the size is
// unknown). False (logged) when it cannot be decoded or written.
bool save_sprite_jpg(const Sprite& sprite, const std::string& path, Log& log,
                     int quality = kDefaultJpegQuality);

}  // namespace eng
