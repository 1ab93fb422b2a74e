// Decoding downloaded pictures with SDL_image from memory.
#include "engine/render/picture_decode.h"

#include <SDL2/SDL_image.h>

#include <climits>
#include <memory>

#include "engine/render/picture_header.h"

namespace eng {

namespace {

// Turns encoded bytes into a sprite in stages: the size in the header is read and bounded,
// SDL_image decodes the bytes to prove them readable, and the sprite then takes the encoded bytes,
// the detected type and the decoded size. The decoded surface is dropped, so drawing the sprite
// means decoding again. Every failure goes through one helper that fills the optional error and
// returns null.
std::string type_of(SDL_RWops* rw) {
  if (IMG_isPNG(rw)) return "png";
  if (IMG_isJPG(rw)) return "jpg";
  if (IMG_isGIF(rw)) return "gif";
  if (IMG_isBMP(rw)) return "bmp";
  if (IMG_isWEBP(rw)) return "webp";
  return {};
}

}  // namespace

SpritePtr decode_picture(std::string name, std::string bytes, std::string* error) {
  auto fail = [error](std::string reason) -> SpritePtr {
    if (error) *error = std::move(reason);
    return nullptr;
  };
  if (bytes.empty()) return fail("no picture data");
  if (bytes.size() > static_cast<size_t>(INT_MAX)) return fail("picture data too large");
  // The decoder allocates what the header announces: refuse a large picture before that.
  std::optional<PictureSize> announced = picture_size_from_header(bytes);
  if (!announced) return fail("not a PNG, JPEG, GIF, BMP or WebP picture with a readable header");
  if (announced->width > kMaxPictureSide || announced->height > kMaxPictureSide) {
    return fail("a picture of " + std::to_string(announced->width) + " x " +
                std::to_string(announced->height) + " pixels is larger than " +
                std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide));
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return fail(SDL_GetError());
  std::string type = type_of(rw);
  // The type tests put the stream back where they found it, so decoding starts at the first byte.
  // The 1 makes the loader close the stream, on failure too.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) return fail(IMG_GetError());
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->width = surface->w;
  sprite->height = surface->h;
  SDL_FreeSurface(surface);
  // Moved only after decoding, because the stream read straight from this buffer.
  sprite->image = std::move(bytes);
  sprite->image_type = std::move(type);
  return sprite;
}

}  // namespace eng
