// Game window.
#include "engine/render/sdl_window.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_mixer_output.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/render/display.h"

namespace eng {

std::unique_ptr<SdlWindow> SdlWindow::open(Engine& engine, const std::string& title) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    engine.log().error(std::string("window: no video: ") + SDL_GetError());
    return nullptr;
  }
  // As tall as most of the screen allows, 9:16 like the design canvas.
  int height = 960;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) height = std::max(320, usable.h * 9 / 10);
  int width = static_cast<int>(height * kCanvasWidth / kCanvasHeight);
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    engine.log().error(std::string("window: cannot open: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // Placeholder panels and text need no GPU. The software renderer draws into the window's own
  // surface; without the hint SDL would upload that surface through an OpenGL renderer, which
  // loads the whole GL stack (over 80 MB resident with a software GL) and grows with texture use.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl) {
    engine.log().error(std::string("window: no renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  auto made = std::unique_ptr<SdlWindow>(new SdlWindow(engine, window, sdl));
  engine.service<Display>().attach(made.get());
  engine.service<AudioSystem>().set_output(std::make_unique<SdlMixerOutput>(engine.log()));
  return made;
}

SdlWindow::SdlWindow(Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
    : engine_(engine), window_(window), sdl_(renderer) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  renderer_ = std::make_unique<SdlRenderer>(sdl_, w, h, engine.log());
  SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
  engine_.service<Display>().attach(nullptr);
  engine_.service<AudioSystem>().set_output(nullptr);
  SDL_StopTextInput();
  renderer_.reset();
  SDL_DestroyRenderer(sdl_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();  // the window was the last user of SDL's subsystems
}

void SdlWindow::present() {
  SDL_RenderPresent(sdl_);
}

void SdlWindow::refresh_size() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  renderer_->resize(w, h);
}

Vec2 SdlWindow::to_canvas(int x, int y) const {
  // Mouse positions come in window points; the renderer may have more pixels (high DPI).
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  Vec2 pixels{static_cast<float>(x) * pw / std::max(1, ww),
              static_cast<float>(y) * ph / std::max(1, wh)};
  return renderer_->viewport().to_canvas(pixels);
}

bool SdlWindow::pump() {
  PointerInput& input = engine_.service<PointerInput>();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refresh_size();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          mouse_down_ = true;
          input.press(to_canvas(e.button.x, e.button.y));
        }
        break;
      case SDL_MOUSEMOTION:
        if (mouse_down_) input.move(to_canvas(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && mouse_down_) {
          mouse_down_ = false;
          input.release(to_canvas(e.button.x, e.button.y));
        }
        break;
      case SDL_TEXTINPUT:
        input.type_text(e.text.text);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_BACKSPACE) input.type_backspace();
        if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          input.type_submit();
        break;
      default:
        break;
    }
  }
  return !closed_;
}

}  // namespace eng
