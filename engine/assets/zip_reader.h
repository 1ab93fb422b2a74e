// Reads ZIP archives (stored and deflated entries, zip64 included) with zlib: the central
// directory once, then entries on demand. Bundles use it; so can any other ZIP-based index
// (an application package is a ZIP file).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class ZipError : public std::runtime_error {
 public:
  enum class Kind {
    kCannotOpen,               // the file cannot be opened or read
    kNotAnArchive,             // no end-of-central-directory record
    kCentralDirectoryInvalid,  // a central-directory record is damaged or out of the file
    kEntryCountMismatch,       // fewer or more headers than the end record announces
    kLocalHeaderCorrupt,       // an entry's local header is missing or damaged
    kUnsupported,              // a compression method or encryption we do not read
    kDataCorrupt,              // inflating failed or the checksum does not match
  };
  ZipError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

struct ZipEntry {
  std::string name;  // as stored (UTF-8, "/" separators)
  uint16_t method = 0;  // 0 stored, 8 deflated
  uint16_t flags = 0;
  uint32_t crc32 = 0;
  uint64_t compressed_size = 0;
  uint64_t uncompressed_size = 0;
  uint64_t local_header_offset = 0;
  bool is_directory() const { return !name.empty() && name.back() == '/'; }
  bool stored() const { return method == 0; }
};

class ZipReader {
 public:
  // Opens the archive and reads its central directory; throws ZipError.
  explicit ZipReader(const std::filesystem::path& path);
  // Opens the archive held in the bytes [offset, offset + length) of a larger file (an archive
  // stored inside another); positions in it count from `offset`. Throws ZipError, kCannotOpen
  // when the range does not lie within the file.
  ZipReader(const std::filesystem::path& path, uint64_t offset, uint64_t length);

  const std::filesystem::path& path() const { return path_; }
  // In central-directory order.
  const std::vector<ZipEntry>& entries() const { return entries_; }
  const ZipEntry* find(std::string_view name) const;

  // Where the entry's bytes begin in the file (after its local header); throws ZipError.
  uint64_t data_offset(const ZipEntry& entry);
  // The entry's bytes, inflated when deflated, checked against its CRC-32; throws ZipError.
  std::string read(const ZipEntry& entry);

 private:
  // Opens the file and takes the archive's range from `base_` (the rest of the file when no
  // length is given).
  void open_range(std::optional<uint64_t> length);
  void read_central_directory();
  std::string read_at(uint64_t offset, uint64_t size, ZipError::Kind kind_on_failure);

  std::filesystem::path path_;
  std::ifstream file_;
  uint64_t base_ = 0;       // where the archive begins in the file
  uint64_t file_size_ = 0;  // the archive's length
  std::vector<ZipEntry> entries_;
};

}  // namespace eng
