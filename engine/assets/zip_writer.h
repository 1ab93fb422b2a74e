// Writes ZIP archives in memory with zlib (stored or deflated entries). The bundle packer and
// tests use it; the output is reproducible (fixed entry times).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ZipWriter {
 public:
  enum class Method { kStored, kDeflated };
  struct Options {
    bool zip64 = false;  // write zip64 records even for a small archive
  };

  ZipWriter() = default;
  explicit ZipWriter(Options options) : options_(options) {}

  // Deflated entries fall back to stored when deflating does not make them smaller.
  void add(std::string name, std::string_view bytes, Method method = Method::kDeflated);
  // The archive's bytes; the writer is empty afterwards.
  std::string finish();

 private:
  struct Written {
    std::string name;
    uint16_t method;
    uint32_t crc32;
    uint64_t compressed_size;
    uint64_t uncompressed_size;
    uint64_t offset;
  };
  Options options_;
  std::string out_;
  std::vector<Written> written_;
};

}  // namespace eng
