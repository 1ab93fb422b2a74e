// JPEG files of screenshots and sprites.
#include "engine/render/jpeg_export.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/scene_painter.h"

namespace eng {

namespace {

// Produces JPEG files from two sources that share one writer: a scene painted into a temporary
// off-screen target, and a sprite turned into a surface by decoding its bytes or filling a panel.
// A step that fails logs the reason and yields null or false, so callers only test the result. The
// target owns the screenshot's surface, while a sprite's surface belongs to the function that
// asked for it and must be freed there.
bool write_jpg(SDL_Surface* surface, const std::string& path, int quality, Log& log) {
  if (IMG_SaveJPG(surface, path.c_str(), quality) != 0) {
    log.error("render: cannot write " + path + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Uint8 channel(float value) {
  // Clamping first keeps the cast within 0 to 255; adding 0.5 rounds, so 0.5 gives 127.5 + 0.5 =
  // 128.
  return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A surface of the sprite: its decoded picture, or a panel of its colour. Null (logged) when
// the picture cannot be decoded.
SDL_Surface* surface_of(const Sprite& sprite, Log& log) {
  if (sprite.has_picture()) {
    SDL_RWops* rw = SDL_RWFromConstMem(sprite.image.data(), static_cast<int>(sprite.image.size()));
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) {
      log.error("render: cannot decode the picture of sprite \"" + sprite.name +
                "\": " + IMG_GetError());
    }
    return decoded;
  }
  // Each side falls back separately: 200 by 0 becomes a 200 by 64 panel.
  int width = sprite.width > 0 ? sprite.width : kPlaceholderSide;
  int height = sprite.height > 0 ? sprite.height : kPlaceholderSide;
  SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!panel) {
    log.error(std::string("render: cannot make a surface: ") + SDL_GetError());
    return nullptr;
  }
  SDL_FillRect(panel, nullptr,
               SDL_MapRGBA(panel->format, channel(sprite.color.r), channel(sprite.color.g),
                           channel(sprite.color.b), 255));
  return panel;
}

}  // namespace

bool save_screenshot_jpg(Engine& engine, const std::string& path, int width, int height,
                         int quality) {
  OffscreenTarget target(width, height, engine.log());
  if (!target.ok()) return false;
  paint_scene(engine, target.renderer());
  return write_jpg(target.surface(), path, quality, engine.log());
}

bool save_sprite_jpg(const Sprite& sprite, const std::string& path, Log& log, int quality) {
  SDL_Surface* surface = surface_of(sprite, log);
  if (!surface) return false;
  bool written = write_jpg(surface, path, quality, log);
  SDL_FreeSurface(surface);
  return written;
}

}  // namespace eng
