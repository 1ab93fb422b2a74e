// Off-screen render target: an SDL surface drawn by SDL's software renderer, so screenshots need
// no display. The same SDL renderer code draws windows.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace eng {

class Log;

class OffscreenTarget : public RenderTarget {
 public:
  OffscreenTarget(int width, int height, Log& log);
  ~OffscreenTarget() override;
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  // False when SDL could not make the surface (nothing is drawn then).
  bool ok() const { return renderer_ != nullptr; }
  Renderer& renderer() override { return *renderer_; }
  void present() override {}

  int width() const { return width_; }
  int height() const { return height_; }
  // The pixel at (x, y), y down, alpha 1.
  Color pixel(int x, int y) const;
  // Writes the surface as a PNG file; false (logged) when it cannot.
  bool save_png(const std::string& path) const;
  // The drawn surface (null when not ok), for encoders other than PNG.
  SDL_Surface* surface() const { return surface_; }

 private:
  Log& log_;
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace eng
