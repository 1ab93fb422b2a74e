// The game window on SDL2: sized to the screen with the design canvas's 9:16 shape kept (bars
// fill the rest when it is resized). While open it is the engine's render target (painted every
// frame at the drawing phase) and sound plays through the SDL2 mixer. Mouse presses, moves and
// releases become pointer events; typed text goes to the focused input field.
#pragma once

#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

class Engine;

class SdlWindow : public RenderTarget {
 public:
  // Null (logged) when no window can be opened.
  static std::unique_ptr<SdlWindow> open(Engine& engine, const std::string& title);
  // Detaches from the engine: drawing stops and sound goes silent.
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  Renderer& renderer() override { return *renderer_; }
  void present() override;
  // Hands the window's pending events to the engine's input; false once the window was closed.
  bool pump();

 private:
  SdlWindow(Engine& engine, SDL_Window* window, SDL_Renderer* renderer);
  Vec2 to_canvas(int x, int y) const;
  void refresh_size();

  Engine& engine_;
  SDL_Window* window_;
  SDL_Renderer* sdl_;
  std::unique_ptr<SdlRenderer> renderer_;
  bool mouse_down_ = false;
  bool closed_ = false;
};

}  // namespace eng
