// Off-screen render target.
#include "engine/render/offscreen_target.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/core/log.h"

namespace eng {

// Builds a surface, a software renderer that draws into it, and the SdlRenderer over both, each
// step needing the one before. If either SDL step fails, renderer_ stays null; ok() reports this,
// and renderer() must not be called then. Pixel reads and PNG writing work on the surface
// directly.
OffscreenTarget::OffscreenTarget(int width, int height, Log& log)
    : log_(log), width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  if (!sdl_) {
    log_.error(std::string("render: cannot make an off-screen surface: ") + SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<SdlRenderer>(sdl_, width, height, log);
}

OffscreenTarget::~OffscreenTarget() {
  // Teardown runs in reverse order, because each layer uses the one beneath it.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (surface_) SDL_FreeSurface(surface_);
}

Color OffscreenTarget::pixel(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  SDL_LockSurface(surface_);
  // Rows are stepped by pitch, their length in bytes, which may exceed width * 4 through padding.
  const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
  Uint32 value = *reinterpret_cast<const Uint32*>(row + x * 4);
  SDL_UnlockSurface(surface_);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool OffscreenTarget::save_png(const std::string& path) const {
  if (!surface_) return false;
  if (IMG_SavePNG(surface_, path.c_str()) != 0) {
    log_.error("render: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
