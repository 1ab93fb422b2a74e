// Pictures from received bytes: decoded when their header announces a size within the bound,
// refused before decoding otherwise.
#include "engine/render/picture_decode.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/picture_header.h"

namespace {

using Encoder = std::function<int(SDL_Surface*, SDL_RWops*)>;

// Paints a picture in one colour, lets the given encoder write it into memory and returns only the
// bytes that were written.
std::string encode(int width, int height, const Encoder& save) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
  // A stream over fixed memory cannot grow, so the room is reserved up front: four bytes a pixel
  // plus 4096 for headers. An 8 x 4 picture gets 128 + 4096 bytes.
  std::string bytes(static_cast<size_t>(width) * height * 4 + 4096, '\0');
  SDL_RWops* rw = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  save(s, rw);
  // The stream's position is the encoded length. It has to be read before the stream is closed.
  bytes.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return bytes;
}
std::string png(int w, int h) {
  // The 0 tells the library to leave the stream open, because encode still asks for its position
  // and closes it itself.
  return encode(w, h, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 0); });
}
std::string jpeg(int w, int h) {
  return encode(w, h, [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 0, 90); });
}
std::string bmp(int w, int h) {
  return encode(w, h, [](SDL_Surface* s, SDL_RWops* rw) { return SDL_SaveBMP_RW(s, rw, 0); });
}

// High byte first: 5000 is 0x1388 and is stored as 13 88. The caller must make sure that both
// positions exist.
void put_be16(std::string& b, size_t at, uint32_t v) {
  b[at] = static_cast<char>(v >> 8);
  b[at + 1] = static_cast<char>(v);
}
void put_be32(std::string& b, size_t at, uint32_t v) {
  put_be16(b, at, v >> 16);
  put_be16(b, at + 2, v & 0xFFFF);
}
// Low byte first, in as many bytes as the field has: 5000 in two bytes is 88 13.
void put_le(std::string& b, size_t at, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// A PNG whose header announces another size than its pixels (the picture of 74 bytes that
// announced 30000 x 30000).
std::string png_announcing(uint32_t w, uint32_t h) {
  std::string b = png(1, 1);
  // Eight signature bytes, the chunk's length and its type come first, which puts the width at 16
  // and the height at 20. The chunk's checksum is left as it was.
  put_be32(b, 16, w);
  put_be32(b, 20, h);
  return b;
}
std::string jpeg_announcing(uint32_t w, uint32_t h) {
  std::string b = jpeg(16, 8);
  // FF C0 opens the frame header. Two length bytes and one precision byte follow, so the height is
  // at +5 and the width, which comes second, at +7.
  size_t sof = b.find("\xFF\xC0");
  put_be16(b, sof + 5, h);
  put_be16(b, sof + 7, w);
  return b;
}
std::string bmp_announcing(int32_t w, int32_t h) {
  std::string b = bmp(4, 4);
  put_le(b, 18, static_cast<uint32_t>(w), 4);
  // The cast keeps the bits of a negative height, which in a BMP means rows stored top down: -5000
  // must be read back as 5000.
  put_le(b, 22, static_cast<uint32_t>(h), 4);
  return b;
}
// A GIF of a small screen whose one frame is `w` x `h`.
std::string gif_with_frame(uint32_t w, uint32_t h) {
  std::string b = "GIF89a";
  // The lengths are given explicitly because the bytes contain zeros, at which a plain literal
  // would end.
  b += std::string("\x0A\x00\x0A\x00\x00\x00\x00", 7);      // 10 x 10, no colour table
  b += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);  // graphic control extension
  std::string frame("\x2C\x00\x00\x00\x00\x00\x00\x00\x00\x00", 10);
  // One separator byte and two 2-byte offsets come before the frame's width at 5 and height at 7.
  put_le(frame, 5, w, 2);
  put_le(frame, 7, h, 2);
  b += frame + std::string("\x02\x02\x44\x01\x00\x3B", 6);
  return b;
}
std::string webp_vp8x(uint32_t w, uint32_t h) {
  std::string b = "RIFF";
  b += std::string(4, '\0') + "WEBPVP8X" + std::string(4, '\0') + std::string(10, '\0');
  // Canvas sizes are stored less one, in three bytes: 5000 becomes 4999, written as 87 13 00.
  put_le(b, 24, w - 1, 3);
  put_le(b, 27, h - 1, 3);
  return b;
}

TEST(PictureDecode, SizesComeFromTheHeaderAndLargePicturesAreRefusedBeforeDecoding) {
  const char* too_large = "larger than 4096 x 4096";
  struct Case {
    const char* what;
    std::string bytes;
    // Must be wider than 32 bits signed, since one case announces 4294967295.
    long long width, height;  // announced; 0: no size readable
    const char* refusal;      // nullptr: decoded
  };
  // The bound itself is allowed: 4096 decodes and 4097 is refused. The PNG cut at 20 bytes still
  // has its width but no height, so no size can be read from it.
  const std::vector<Case> cases = {
      {"PNG at the bound", png(4096, 1), 4096, 1, nullptr},
      {"PNG", png(400, 200), 400, 200, nullptr},
      {"JPEG", jpeg(16, 8), 16, 8, nullptr},
      {"BMP", bmp(8, 4), 8, 4, nullptr},
      {"PNG announcing 30000 x 30000", png_announcing(30000, 30000), 30000, 30000, too_large},
      {"PNG one pixel past the bound", png_announcing(1, 4097), 1, 4097, too_large},
      {"PNG announcing 2^32 - 1", png_announcing(0xFFFFFFFF, 1), 0xFFFFFFFF, 1, too_large},
      {"JPEG announcing 5000 high", jpeg_announcing(16, 5000), 16, 5000, too_large},
      {"BMP announcing 5000 wide", bmp_announcing(5000, 4), 5000, 4, too_large},
      {"BMP stored top down, 5000 high", bmp_announcing(4, -5000), 4, 5000, too_large},
      {"GIF whose frame is larger than its screen", gif_with_frame(5000, 10), 5000, 10, too_large},
      {"WebP canvas of 5000", webp_vp8x(5000, 16), 5000, 16, too_large},
      {"PNG cut inside its header", png(4, 4).substr(0, 20), 0, 0, "readable header"},
      {"JPEG without a frame header", std::string("\xFF\xD8\xFF\xDA\x00\x02", 6), 0, 0,
       "readable header"},
      {"text", "{\"not\":\"a picture\"}", 0, 0, "readable header"},
      {"no bytes", "", 0, 0, "no picture data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<eng::PictureSize> size = eng::picture_size_from_header(c.bytes);
    ASSERT_EQ(size.has_value(), c.width != 0);
    if (size) {
      EXPECT_EQ(size->width, c.width);
      EXPECT_EQ(size->height, c.height);
    }
    std::string reason;
    eng::SpritePtr sprite = eng::decode_picture("p", c.bytes, &reason);
    if (!c.refusal) {
      ASSERT_TRUE(sprite) << reason;
      EXPECT_EQ(sprite->width, c.width);
      EXPECT_EQ(sprite->height, c.height);
    } else {
      EXPECT_FALSE(sprite);
      // For the pictures that are too large the size was read correctly above, so the reason must
      // name the bound and not an unreadable header.
      EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
    }
  }
}

}  // namespace
