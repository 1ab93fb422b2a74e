// Window hook-up: the SDL2 window of the engine's drawing layer.
#include "app/window.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/render/sdl_window.h"

namespace tivu {

namespace {
class SdlGameWindow : public GameWindow {
 public:
  explicit SdlGameWindow(std::unique_ptr<eng::SdlWindow> window) : window_(std::move(window)) {}
  bool pump() override { return window_->pump(); }

 private:
  std::unique_ptr<eng::SdlWindow> window_;
};
}  // namespace

bool display_available() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A video driver chosen by name (such as SDL's "offscreen") needs no desktop.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return (x11 && *x11) || (wayland && *wayland) || (driver && *driver);
}

std::unique_ptr<GameWindow> open_game_window(eng::Engine& engine) {
  std::unique_ptr<eng::SdlWindow> window = eng::SdlWindow::open(engine, "tivu");
  if (!window) {
    engine.log().warning("no window could be opened: running headless");
    return nullptr;
  }
  return std::make_unique<SdlGameWindow>(std::move(window));
}

}  // namespace tivu
