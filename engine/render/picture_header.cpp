// Picture sizes from PNG, JPEG, GIF, BMP and WebP headers.
#include "engine/render/picture_header.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace eng {

namespace {

uint32_t byte(std::string_view b, size_t at) {
  return static_cast<uint8_t>(b[at]);
}
uint32_t be16(std::string_view b, size_t at) {
  return byte(b, at) << 8 | byte(b, at + 1);
}
uint32_t le16(std::string_view b, size_t at) {
  return byte(b, at) | byte(b, at + 1) << 8;
}
uint32_t be32(std::string_view b, size_t at) {
  return be16(b, at) << 16 | be16(b, at + 2);
}
uint32_t le24(std::string_view b, size_t at) {
  return le16(b, at) | byte(b, at + 2) << 16;
}
uint32_t le32(std::string_view b, size_t at) {
  return le16(b, at) | le16(b, at + 2) << 16;
}

std::optional<PictureSize> png_size(std::string_view b) {
  // Signature, then the IHDR chunk: length, type, width, height (big-endian).
  if (b.size() < 24 || b.substr(12, 4) != "IHDR") return std::nullopt;
  return PictureSize{be32(b, 16), be32(b, 20)};
}

std::optional<PictureSize> jpeg_size(std::string_view b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (byte(b, at) != 0xFF) return std::nullopt;
    const uint32_t marker = byte(b, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // markers without a length
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame
    const uint32_t length = be16(b, at + 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      return PictureSize{be16(b, at + 7), be16(b, at + 5)};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

// Skips a chain of GIF data sub-blocks; the position after its terminator, or npos.
size_t skip_sub_blocks(std::string_view b, size_t at) {
  while (at < b.size()) {
    const uint32_t size = byte(b, at);
    if (size == 0) return at + 1;
    at += 1 + size;
  }
  return std::string_view::npos;
}

// The logical screen and every frame: a decoder allocates for each frame it meets.
std::optional<PictureSize> gif_size(std::string_view b) {
  if (b.size() < 13) return std::nullopt;
  PictureSize size{le16(b, 6), le16(b, 8)};
  size_t at = 13;
  if (byte(b, 10) & 0x80) at += 3u << ((byte(b, 10) & 0x07) + 1);
  while (at < b.size()) {
    const uint32_t block = byte(b, at);
    if (block == 0x3B) break;  // trailer
    if (block == 0x21) {       // extension: label, then sub-blocks
      at = skip_sub_blocks(b, at + 2);
    } else if (block == 0x2C) {  // frame: position, size, flags, colour table, LZW data
      if (at + 10 > b.size()) return std::nullopt;
      size.width = std::max<long long>(size.width, le16(b, at + 5));
      size.height = std::max<long long>(size.height, le16(b, at + 7));
      const uint32_t flags = byte(b, at + 9);
      at += 10;
      if (flags & 0x80) at += 3u << ((flags & 0x07) + 1);
      at = skip_sub_blocks(b, at + 1);
    } else {
      return std::nullopt;
    }
    if (at == std::string_view::npos) return std::nullopt;
  }
  return size;
}

std::optional<PictureSize> bmp_size(std::string_view b) {
  if (b.size() < 26) return std::nullopt;
  if (le32(b, 14) == 12) return PictureSize{le16(b, 18), le16(b, 20)};  // OS/2 core header
  const auto width = static_cast<int32_t>(le32(b, 18));
  const auto height = static_cast<int32_t>(le32(b, 22));  // negative: stored top down
  return PictureSize{std::llabs(width), std::llabs(height)};
}

std::optional<PictureSize> webp_size(std::string_view b) {
  if (b.size() < 30) return std::nullopt;
  const std::string_view chunk = b.substr(12, 4);
  if (chunk == "VP8X") return PictureSize{le24(b, 24) + 1ll, le24(b, 27) + 1ll};
  if (chunk == "VP8L") {
    const uint32_t bits = le32(b, 21);
    return PictureSize{(bits & 0x3FFF) + 1ll, ((bits >> 14) & 0x3FFF) + 1ll};
  }
  if (chunk == "VP8 ") return PictureSize{le16(b, 26) & 0x3FFF, le16(b, 28) & 0x3FFF};
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> picture_size_from_header(std::string_view b) {
  if (b.starts_with("\x89PNG\r\n\x1A\n")) return png_size(b);
  if (b.starts_with("\xFF\xD8")) return jpeg_size(b);
  if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return gif_size(b);
  if (b.starts_with("BM")) return bmp_size(b);
  if (b.size() >= 12 && b.starts_with("RIFF") && b.substr(8, 4) == "WEBP") return webp_size(b);
  return std::nullopt;
}

}  // namespace eng
