// Screenshots: the scene as it stands, painted off screen and written as a PNG file. Works
// without a display (headless runs, tests), with the same drawing code as the window.
#pragma once

#include <string>

#include "engine/core/transform.h"

namespace eng {

class Engine;

// False (logged) when the picture cannot be made or written.
bool save_screenshot(Engine& engine, const std::string& path,
                     int width = static_cast<int>(kCanvasWidth),
                     int height = static_cast<int>(kCanvasHeight));

}  // namespace eng
