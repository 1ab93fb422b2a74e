// `CRC32`: the standard CRC-32 of ZIP and zlib, given as a signed 32-bit value.
#pragma once

#include <cstdint>
#include <string_view>

namespace vennix {

class CRC32 {
 public:
  static int32_t Compute(std::string_view bytes);
};

}  // namespace vennix
