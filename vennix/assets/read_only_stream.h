// `ReadOnlyStream`: a read-only, seekable window (offset, length) over a file, read as a
// standard input stream; positions are relative to the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <istream>
#include <memory>
#include <streambuf>

namespace vennix {

class ReadOnlyStream : public std::istream {
 public:
  // Throws IOException when the file cannot be opened or the window does not lie within it.
  ReadOnlyStream(const std::filesystem::path& file, int64_t offset, int64_t length);

  int64_t Length() const { return buffer_.length(); }

 private:
  class Window : public std::streambuf {
   public:
    Window(std::unique_ptr<std::ifstream> file, int64_t offset, int64_t length);
    int64_t length() const { return length_; }

   protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir,
                     std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

   private:
    std::unique_ptr<std::ifstream> file_;
    int64_t offset_;
    int64_t length_;
    int64_t position_ = 0;  // of the byte after the buffered ones
    char chunk_[4096];
  };
  Window buffer_;
};

}  // namespace vennix
