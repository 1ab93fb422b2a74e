// Where an indexed asset lies in the package file.
#pragma once

#include <cstdint>
#include <string>

namespace vennix {

struct PartInfo {
  int64_t size = 0;    // the stored length
  int64_t offset = 0;  // where the asset's bytes begin in the package
  uint32_t crc32 = 0;  // the archive's checksum of the asset
};

struct ReadInfo {
  std::string readPath;  // the package path
  int64_t size = 0;
  int64_t offset = 0;
  uint32_t crc32 = 0;
};

}  // namespace vennix
