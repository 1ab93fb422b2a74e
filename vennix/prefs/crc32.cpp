// CRC-32 through zlib.
#include "vennix/prefs/crc32.h"

#include <zlib.h>

namespace vennix {

// Feeds all bytes to zlib in one call; results from 0x80000000 up come out negative.
int32_t CRC32::Compute(std::string_view bytes) {
  uLong crc = crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  return static_cast<int32_t>(static_cast<uint32_t>(crc));
}

}  // namespace vennix
