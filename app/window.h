// The window that shows the game to people. The windowed back end plugs in here; without one,
// or without a display, the game runs headless.
#pragma once

#include <memory>

namespace eng {
class Engine;
}

namespace tivu {

class GameWindow {
 public:
  virtual ~GameWindow() = default;
  // Handles the window's events (pointer input, closing); false once the window was closed.
  virtual bool pump() = 0;
};

// True when a display is there to open a window on, or SDL is told which video driver to use.
bool display_available();
// The window over `engine` (it presents every frame through the engine's drawing hooks); null
// when no windowed back end is built in or the window cannot be opened.
std::unique_ptr<GameWindow> open_game_window(eng::Engine& engine);

}  // namespace tivu
