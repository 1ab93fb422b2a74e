// Record signatures and little-endian field access shared by the ZIP reader and writer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace eng::zip {

// Names the ZIP records and converts their integers to and from little-endian bytes. Working byte
// by byte makes the result independent of the machine's byte order and alignment. The wider
// functions are built from the 16-bit ones, low half first. The readers do not check bounds: the
// caller must ensure that the whole field lies inside the view.
inline constexpr uint32_t kLocalHeader = 0x04034b50;
inline constexpr uint32_t kCentralHeader = 0x02014b50;
inline constexpr uint32_t kEndOfCentralDirectory = 0x06054b50;
inline constexpr uint32_t kZip64EndOfCentralDirectory = 0x06064b50;
inline constexpr uint32_t kZip64Locator = 0x07064b50;
inline constexpr uint16_t kZip64ExtraId = 0x0001;

// These sizes cover only the fixed part of each record; names, extra fields and comments come on
// top.
inline constexpr size_t kLocalHeaderSize = 30;
inline constexpr size_t kCentralHeaderSize = 46;
inline constexpr size_t kEndRecordSize = 22;
inline constexpr size_t kZip64EndRecordSize = 56;
inline constexpr size_t kZip64LocatorSize = 20;

inline constexpr uint16_t kMethodStored = 0;
inline constexpr uint16_t kMethodDeflated = 8;
inline constexpr uint16_t kFlagEncrypted = 0x0001;
inline constexpr uint16_t kFlagUtf8 = 0x0800;

inline uint16_t u16(std::string_view b, size_t at) {
  // The cast to uint8_t stops a signed char of 0x80 or more from spreading its sign into the high
  // bits. Bytes 34 12 (hex) give 0x1234.
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
inline uint32_t u32(std::string_view b, size_t at) {
  return static_cast<uint32_t>(u16(b, at)) | static_cast<uint32_t>(u16(b, at + 2)) << 16;
}
inline uint64_t u64(std::string_view b, size_t at) {
  // Widened before the shift, since shifting a 32-bit value by 32 is undefined.
  return static_cast<uint64_t>(u32(b, at)) | static_cast<uint64_t>(u32(b, at + 4)) << 32;
}

inline void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
inline void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}
inline void put64(std::string& out, uint64_t v) {
  put32(out, static_cast<uint32_t>(v & 0xffffffffu));
  put32(out, static_cast<uint32_t>(v >> 32));
}

}  // namespace eng::zip
