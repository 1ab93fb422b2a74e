// ZIP writer: local headers and data, then the central directory and the end records.
#include "engine/assets/zip_writer.h"

#include <zlib.h>

#include <limits>
#include <stdexcept>

#include "engine/assets/zip_format.h"

namespace eng {

using zip::put16;
using zip::put32;
using zip::put64;

namespace {
// Builds the archive in out_: add() appends a local header and the entry's data and notes the same
// figures in written_; finish() turns written_ into the central directory, adds the end records
// and empties the writer for a new archive. Equal input gives equal headers, since the times are
// constants. With options_.zip64 the 32-bit size and offset fields hold 0xffffffff and the real
// values go into extra fields.
constexpr uint16_t kDosTime = 0;                  // 00:00:00
// The year counts from 1980 at bit 9, the month from bit 5 and the day from bit 0, which makes 33.
// Month and day start at 1, so a plain 0 would be no date.
constexpr uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01
constexpr uint32_t kMax32 = 0xffffffffu;

// Compresses in a single deflate() call, which works because deflateBound() gives a size large
// enough for Z_FINISH. The caller keeps bytes within uInt, the type of avail_in.
std::string deflate_raw(std::string_view bytes) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflate failed");
  }
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}
}  // namespace

void ZipWriter::add(std::string name, std::string_view bytes, Method method) {
  if (bytes.size() > std::numeric_limits<uInt>::max() || name.size() > 0xffff) {
    throw std::runtime_error("entry too large for this writer: " + name);
  }
  uint32_t crc = static_cast<uint32_t>(
      crc32_z(0L, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
  std::string packed;
  uint16_t zip_method = zip::kMethodStored;
  if (method == Method::kDeflated) {
    packed = deflate_raw(bytes);
    // Must be strictly smaller: empty input deflates to 2 bytes and so stays stored.
    if (packed.size() < bytes.size()) zip_method = zip::kMethodDeflated;
  }
  std::string_view data = zip_method == zip::kMethodDeflated ? std::string_view(packed) : bytes;

  // The offset is the size of out_ before the header goes in, so this has to precede the first
  // put32(). name is moved from here on; use w.name.
  Written w{std::move(name), zip_method, crc, data.size(), bytes.size(), out_.size()};
  const bool zip64 = options_.zip64;
  put32(out_, zip::kLocalHeader);
  put16(out_, zip64 ? 45 : 20);
  put16(out_, zip::kFlagUtf8);
  put16(out_, w.method);
  put16(out_, kDosTime);
  put16(out_, kDosDate);
  put32(out_, w.crc32);
  put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(w.compressed_size));
  put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(w.uncompressed_size));
  put16(out_, static_cast<uint16_t>(w.name.size()));
  // 4 bytes of id and length plus two 8-byte sizes. The central entry adds the 8-byte offset,
  // hence 28 there.
  put16(out_, zip64 ? 20 : 0);
  out_ += w.name;
  if (zip64) {
    put16(out_, zip::kZip64ExtraId);
    put16(out_, 16);
    put64(out_, w.uncompressed_size);
    put64(out_, w.compressed_size);
  }
  out_ += data;
  // Keeps the offsets of the next entry and of the directory within the 32 bits they are cast to.
  if (out_.size() > kMax32 && !zip64) throw std::runtime_error("archive too large without zip64");
  written_.push_back(std::move(w));
}

std::string ZipWriter::finish() {
  const bool zip64 = options_.zip64;
  uint64_t directory_offset = out_.size();
  for (auto& w : written_) {
    put32(out_, zip::kCentralHeader);
    put16(out_, zip64 ? 45 : 20);  // made by
    put16(out_, zip64 ? 45 : 20);  // needed
    put16(out_, zip::kFlagUtf8);
    put16(out_, w.method);
    put16(out_, kDosTime);
    put16(out_, kDosDate);
    put32(out_, w.crc32);
    put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(w.compressed_size));
    put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(w.uncompressed_size));
    put16(out_, static_cast<uint16_t>(w.name.size()));
    put16(out_, zip64 ? 28 : 0);
    put16(out_, 0);  // comment
    put16(out_, 0);  // disk
    put16(out_, 0);  // internal attributes
    put32(out_, 0);  // external attributes
    put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(w.offset));
    out_ += w.name;
    if (zip64) {
      put16(out_, zip::kZip64ExtraId);
      put16(out_, 24);
      // Uncompressed size first, the reverse of the fixed header; ZipReader takes them in this
      // order.
      put64(out_, w.uncompressed_size);
      put64(out_, w.compressed_size);
      put64(out_, w.offset);
    }
  }
  uint64_t directory_size = out_.size() - directory_offset;
  uint64_t count = written_.size();
  if (zip64) {
    uint64_t record_offset = out_.size();
    put32(out_, zip::kZip64EndOfCentralDirectory);
    // The length leaves out the 4-byte signature and its own 8 bytes: 56 - 12 = 44.
    put64(out_, zip::kZip64EndRecordSize - 12);
    put16(out_, 45);
    put16(out_, 45);
    put32(out_, 0);
    put32(out_, 0);
    put64(out_, count);
    put64(out_, count);
    put64(out_, directory_size);
    put64(out_, directory_offset);
    // The locator must end exactly where the end record begins, since ZipReader looks for it in
    // the bytes right before that record.
    put32(out_, zip::kZip64Locator);
    put32(out_, 0);
    put64(out_, record_offset);
    put32(out_, 1);
  } else if (count > 0xffff) {
    throw std::runtime_error("too many entries without zip64");
  }
  put32(out_, zip::kEndOfCentralDirectory);
  put16(out_, 0);
  put16(out_, 0);
  put16(out_, zip64 ? 0xffff : static_cast<uint16_t>(count));
  put16(out_, zip64 ? 0xffff : static_cast<uint16_t>(count));
  put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(directory_size));
  put32(out_, zip64 ? kMax32 : static_cast<uint32_t>(directory_offset));
  put16(out_, 0);
  std::string archive = std::move(out_);
  // A moved-from string has an unspecified value, so it is cleared before the writer is used
  // again.
  out_.clear();
  written_.clear();
  return archive;
}

}  // namespace eng
