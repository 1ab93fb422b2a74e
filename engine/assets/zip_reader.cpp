// ZIP reader: end record (and zip64 records), central directory, local headers, inflate.
#include "engine/assets/zip_reader.h"

#include <zlib.h>

#include <algorithm>

#include "engine/assets/zip_format.h"

namespace eng {

using zip::u16;
using zip::u32;
using zip::u64;

namespace {
// Turns a byte range of a file into a list of entries and hands out their contents on demand. Both
// constructors go through open_range(), which fixes the range and then parses the central
// directory into entries_, so a constructed reader has its complete list. read() asks
// data_offset() where an entry's bytes begin, fetches them, inflates if needed and checks the CRC.
// Archive bytes come through read_at(), which moves the position of the shared file_, so calls on
// one reader must not overlap.
constexpr uint32_t kMax32 = 0xffffffffu;
constexpr uint16_t kMax16 = 0xffffu;
constexpr size_t kMaxComment = 0xffff;
}  // namespace

ZipReader::ZipReader(const std::filesystem::path& path) : path_(path) {
  open_range(std::nullopt);
}

ZipReader::ZipReader(const std::filesystem::path& path, uint64_t offset, uint64_t length)
    : path_(path), base_(offset) {
  open_range(length);
}

void ZipReader::open_range(std::optional<uint64_t> length) {
  file_.open(path_, std::ios::binary);
  if (!file_) throw ZipError(ZipError::Kind::kCannotOpen, "cannot open " + path_.string());
  file_.seekg(0, std::ios::end);
  auto whole = static_cast<uint64_t>(file_.tellg());
  // Comparing with whole - base_ instead of adding base_ and *length keeps a huge length from
  // wrapping round; the first test keeps the subtraction from going below zero. In a 1000-byte
  // file, offset 900 with length 200 fails because 200 > 100.
  if (base_ > whole || (length && *length > whole - base_)) {
    throw ZipError(ZipError::Kind::kCannotOpen,
                   path_.string() + ": the archive's range lies outside the file");
  }
  file_size_ = length ? *length : whole - base_;
  read_central_directory();
}

std::string ZipReader::read_at(uint64_t offset, uint64_t size, ZipError::Kind kind_on_failure) {
  // Offsets count from the start of the archive, not of the file. The check comes before the
  // allocation, so a damaged size field cannot ask for more memory than the archive is long.
  if (offset > file_size_ || size > file_size_ - offset) {
    throw ZipError(kind_on_failure, path_.string() + ": record lies outside the file");
  }
  std::string out(size, '\0');
  // A failed read leaves its state bits set, and the next read would then fail too; clearing them
  // keeps the reader usable after an error.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(base_ + offset));
  file_.read(out.data(), static_cast<std::streamsize>(size));
  if (!file_) throw ZipError(kind_on_failure, path_.string() + ": cannot read the archive");
  return out;
}

void ZipReader::read_central_directory() {
  using Kind = ZipError::Kind;
  const std::string where = path_.string() + ": ";
  if (file_size_ < zip::kEndRecordSize) throw ZipError(Kind::kNotAnArchive, where + "not a ZIP archive");

  // The end record sits in the last 22 bytes plus at most a 64 KiB comment.
  uint64_t tail_size = std::min<uint64_t>(file_size_, zip::kEndRecordSize + kMaxComment);
  uint64_t tail_start = file_size_ - tail_size;
  std::string tail = read_at(tail_start, tail_size, Kind::kCannotOpen);
  size_t end_at = std::string::npos;
  // Searches backwards, so the last record that fits wins. The size check above guarantees 22
  // bytes; with exactly 22, i takes the single value 0.
  for (size_t i = tail.size() - zip::kEndRecordSize + 1; i-- > 0;) {
    if (u32(tail, i) != zip::kEndOfCentralDirectory) continue;
    // The signature can also turn up by chance in other bytes, so a match counts just when its
    // comment, whose length is at offset 20, stays within the tail. Bytes after the comment are
    // tolerated.
    if (i + zip::kEndRecordSize + u16(tail, i + 20) <= tail.size()) {
      end_at = i;
      break;
    }
  }
  if (end_at == std::string::npos) throw ZipError(Kind::kNotAnArchive, where + "not a ZIP archive");

  uint64_t entry_count = u16(tail, end_at + 10);
  uint64_t directory_size = u32(tail, end_at + 12);
  uint64_t directory_offset = u32(tail, end_at + 16);
  uint64_t end_offset = tail_start + end_at;

  // A zip64 locator right before the end record points at the zip64 end record.
  if (end_offset >= zip::kZip64LocatorSize) {
    std::string locator = read_at(end_offset - zip::kZip64LocatorSize, zip::kZip64LocatorSize,
                                  Kind::kCentralDirectoryInvalid);
    if (u32(locator, 0) == zip::kZip64Locator) {
      std::string record = read_at(u64(locator, 8), zip::kZip64EndRecordSize,
                                   Kind::kCentralDirectoryInvalid);
      if (u32(record, 0) != zip::kZip64EndOfCentralDirectory) {
        throw ZipError(Kind::kCentralDirectoryInvalid, where + "damaged zip64 end record");
      }
      entry_count = u64(record, 32);
      directory_size = u64(record, 40);
      directory_offset = u64(record, 48);
    }
  }
  // The directory must end at or before the end record: with end_offset 500, offset 450 and size
  // 60 fail, as 60 > 50.
  if (directory_offset > end_offset || directory_size > end_offset - directory_offset) {
    throw ZipError(Kind::kCentralDirectoryInvalid, where + "central directory lies outside the file");
  }

  std::string dir = read_at(directory_offset, directory_size, Kind::kCentralDirectoryInvalid);
  size_t pos = 0;
  // Stops without an error at the first bytes that are not a central header; the count check after
  // the loop catches a directory cut short this way.
  while (pos + 4 <= dir.size() && u32(dir, pos) == zip::kCentralHeader) {
    if (pos + zip::kCentralHeaderSize > dir.size()) {
      throw ZipError(Kind::kCentralDirectoryInvalid, where + "truncated central directory");
    }
    ZipEntry e;
    e.flags = u16(dir, pos + 8);
    e.method = u16(dir, pos + 10);
    e.crc32 = u32(dir, pos + 16);
    e.compressed_size = u32(dir, pos + 20);
    e.uncompressed_size = u32(dir, pos + 24);
    size_t name_len = u16(dir, pos + 28);
    size_t extra_len = u16(dir, pos + 30);
    size_t comment_len = u16(dir, pos + 32);
    e.local_header_offset = u32(dir, pos + 42);
    size_t record_end = pos + zip::kCentralHeaderSize + name_len + extra_len + comment_len;
    if (record_end > dir.size()) {
      throw ZipError(Kind::kCentralDirectoryInvalid, where + "truncated central directory");
    }
    e.name = dir.substr(pos + zip::kCentralHeaderSize, name_len);

    // Sizes and offset that do not fit 32 bits are in the zip64 extra field, in this order.
    size_t extra = pos + zip::kCentralHeaderSize + name_len;
    size_t extra_end = extra + extra_len;
    while (extra + 4 <= extra_end) {
      uint16_t id = u16(dir, extra);
      size_t size = u16(dir, extra + 2);
      size_t data = extra + 4;
      if (data + size > extra_end) {
        throw ZipError(Kind::kCentralDirectoryInvalid, where + "damaged extra field of " + e.name);
      }
      if (id == zip::kZip64ExtraId) {
        size_t at = data;
        // A value is present only for a field saturated in the fixed header, and at moves on just
        // for those. With two small sizes and an offset of 0xffffffff, the block's first 8 bytes
        // are the offset.
        auto take = [&](uint64_t& field) {
          if (field != kMax32) return;
          if (at + 8 > data + size) {
            throw ZipError(Kind::kCentralDirectoryInvalid, where + "damaged zip64 field of " + e.name);
          }
          field = u64(dir, at);
          at += 8;
        };
        take(e.uncompressed_size);
        take(e.compressed_size);
        take(e.local_header_offset);
      }
      extra = data + size;
    }
    entries_.push_back(std::move(e));
    pos = record_end;
  }
  // A 16-bit count ends at 65535, so an archive may announce 65535 and hold more; any other
  // difference is an error.
  if (entries_.size() != entry_count && !(entry_count == kMax16 && entries_.size() > kMax16)) {
    throw ZipError(Kind::kEntryCountMismatch,
                   where + "the end record announces " + std::to_string(entry_count) +
                       " entries, the directory holds " + std::to_string(entries_.size()));
  }
}

// Scans in directory order, so the first of duplicate names wins. The pointer refers into entries_
// and lasts no longer than the reader.
const ZipEntry* ZipReader::find(std::string_view name) const {
  for (auto& e : entries_) {
    if (e.name == name) return &e;
  }
  return nullptr;
}

uint64_t ZipReader::data_offset(const ZipEntry& entry) {
  using Kind = ZipError::Kind;
  std::string header = read_at(entry.local_header_offset, zip::kLocalHeaderSize, Kind::kLocalHeaderCorrupt);
  if (u32(header, 0) != zip::kLocalHeader) {
    throw ZipError(Kind::kLocalHeaderCorrupt, path_.string() + ": damaged local header of " + entry.name);
  }
  // The lengths come from the local header because its extra field can differ from the central
  // one: ZipWriter with zip64 writes 20 bytes here and 28 there. A header at 0 with a 5-byte name
  // and no extra field gives 0 + 30 + 5 = 35.
  uint64_t offset = entry.local_header_offset + zip::kLocalHeaderSize + u16(header, 26) + u16(header, 28);
  if (offset > file_size_) {
    throw ZipError(Kind::kLocalHeaderCorrupt, path_.string() + ": damaged local header of " + entry.name);
  }
  return offset;
}

std::string ZipReader::read(const ZipEntry& entry) {
  using Kind = ZipError::Kind;
  const std::string where = path_.string() + ": " + entry.name + ": ";
  if (entry.flags & zip::kFlagEncrypted) throw ZipError(Kind::kUnsupported, where + "encrypted");
  if (entry.method != zip::kMethodStored && entry.method != zip::kMethodDeflated) {
    throw ZipError(Kind::kUnsupported, where + "compression method " + std::to_string(entry.method));
  }
  std::string packed = read_at(data_offset(entry), entry.compressed_size, Kind::kDataCorrupt);
  std::string out;
  if (entry.method == zip::kMethodStored) {
    if (entry.compressed_size != entry.uncompressed_size) {
      throw ZipError(Kind::kDataCorrupt, where + "stored sizes differ");
    }
    out = std::move(packed);
  } else {
    z_stream z{};
    // Negative window bits select raw deflate: ZIP data has no zlib header or trailer.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw ZipError(Kind::kDataCorrupt, where + "inflate failed");
    z.next_in = reinterpret_cast<Bytef*>(packed.data());
    z.avail_in = static_cast<uInt>(packed.size());
    // Never trust the announced size for the allocation: grow in steps, one byte past it so
    // that a stream longer than announced shows.
    const uint64_t limit = entry.uncompressed_size + 1;
    // For an announced 3 MiB the buffer grows from 1 MiB to 2 MiB, then to 3 MiB + 1 byte.
    out.resize(std::min<uint64_t>(limit, 1u << 20));
    int rc = Z_OK;
    while (rc == Z_OK) {
      if (z.total_out == out.size()) {
        // The buffer is full at the limit and the stream has not ended. rc is still Z_OK, which
        // the check after the loop rejects.
        if (out.size() >= limit) break;
        out.resize(std::min<uint64_t>(limit, out.size() * 2));
      }
      // Set again on each round because resize() may have moved the buffer. Input that ends early
      // makes inflate() return Z_BUF_ERROR, which ends the loop.
      z.next_out = reinterpret_cast<Bytef*>(out.data() + z.total_out);
      z.avail_out = static_cast<uInt>(out.size() - z.total_out);
      rc = inflate(&z, Z_NO_FLUSH);
    }
    uint64_t produced = z.total_out;
    // Released before the check so that its throw does not leak the zlib state.
    inflateEnd(&z);
    if (rc != Z_STREAM_END || produced != entry.uncompressed_size) {
      throw ZipError(Kind::kDataCorrupt, where + "damaged deflate data");
    }
    out.resize(produced);
  }
  uint32_t crc = static_cast<uint32_t>(
      crc32_z(0L, reinterpret_cast<const Bytef*>(out.data()), out.size()));
  if (crc != entry.crc32) throw ZipError(Kind::kDataCorrupt, where + "checksum mismatch");
  return out;
}

}  // namespace eng
