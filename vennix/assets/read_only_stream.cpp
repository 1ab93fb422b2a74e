// A window over the package file as a standard stream.
#include "vennix/assets/read_only_stream.h"

#include <algorithm>
#include <string>

#include "vennix/assets/asset_errors.h"

namespace vennix {

namespace {
// Presents a byte range of a file as an input stream of its own. The file is opened and the range
// checked before the buffer exists; the buffer then loads up to 4096 bytes at a time and seeks
// within the range. The buffered bytes and position_ must change together, because the current
// position is worked out from both.
std::unique_ptr<std::ifstream> open_window(const std::filesystem::path& file, int64_t offset,
                                           int64_t length) {
  auto in = std::make_unique<std::ifstream>(file, std::ios::binary);
  if (!*in) throw IOException("cannot open " + file.string());
  std::error_code ec;
  auto size = static_cast<int64_t>(std::filesystem::file_size(file, ec));
  // Comparing with size - offset avoids the overflow that offset + length could cause. With size
  // 100, offset 90 and length 20, 20 exceeds 10 and the window is refused.
  if (ec || offset < 0 || length < 0 || offset > size || length > size - offset) {
    throw IOException("the window lies outside " + file.string());
  }
  return in;
}
}  // namespace

ReadOnlyStream::ReadOnlyStream(const std::filesystem::path& file, int64_t offset, int64_t length)
    : std::istream(nullptr), buffer_(open_window(file, offset, length), offset, length) {
  // The base class is constructed before buffer_, so it starts with no buffer. Attaching one here
  // also clears the error state that the null buffer caused.
  rdbuf(&buffer_);
}

ReadOnlyStream::Window::Window(std::unique_ptr<std::ifstream> file, int64_t offset, int64_t length)
    : file_(std::move(file)), offset_(offset), length_(length) {
  // An empty get area makes the first read call underflow.
  setg(chunk_, chunk_, chunk_);
}

ReadOnlyStream::Window::int_type ReadOnlyStream::Window::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  int64_t left = length_ - position_;
  if (left <= 0) return traits_type::eof();
  auto want = static_cast<std::streamsize>(std::min<int64_t>(left, sizeof chunk_));
  // An earlier read that met the end of the file leaves fail bits set, and the seek would then
  // fail.
  file_->clear();
  file_->seekg(offset_ + position_);
  file_->read(chunk_, want);
  std::streamsize got = file_->gcount();
  if (got <= 0) return traits_type::eof();
  position_ += got;
  setg(chunk_, chunk_, chunk_ + got);
  return traits_type::to_int_type(*gptr());
}

ReadOnlyStream::Window::pos_type ReadOnlyStream::Window::seekoff(off_type off,
                                                                 std::ios_base::seekdir dir,
                                                                 std::ios_base::openmode which) {
  // position_ lies after the whole chunk, so the unread part is subtracted: 4096 loaded with 4086
  // unread gives position 10.
  int64_t current = position_ - (egptr() - gptr());
  int64_t base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? current : length_;
  return seekpos(pos_type(base + off), which);
}

ReadOnlyStream::Window::pos_type ReadOnlyStream::Window::seekpos(pos_type pos,
                                                                 std::ios_base::openmode which) {
  auto target = static_cast<int64_t>(pos);
  // A target equal to length_ is valid; the next read there reports the end.
  if (!(which & std::ios_base::in) || target < 0 || target > length_) return pos_type(-1);
  position_ = target;
  // Drops the buffered bytes, so the next read loads from the new position.
  setg(chunk_, chunk_, chunk_);
  return pos;
}

}  // namespace vennix
