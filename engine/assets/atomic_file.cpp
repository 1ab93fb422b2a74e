// Whole-file reads and crash-safe writes on POSIX.
#include "engine/assets/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace eng {

// Reads whole files into strings and replaces whole files by way of a temporary sibling. A write
// goes through a fixed order: create the folder, fill the temporary file, flush it, close it,
// rename it over the target, then flush the folder. Until the rename succeeds the target keeps its
// old content, and a failed attempt can leave the ".tmp" file behind for the next write to
// truncate.
std::optional<std::string> read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

namespace {
// Returns false so that callers can return it directly. It reads errno, so it must run before any
// other system call can change it.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

// Makes the rename itself durable: the folder's entry is flushed too.
void sync_folder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which here means the current directory.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error, const std::function<void()>& before_rename) {
  std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      if (error) *error = "cannot create " + folder.string() + ": " + ec.message();
      return false;
    }
  }
  std::filesystem::path temp = path;
  temp += ".tmp";
  // The temporary file sits in the target's own folder, so the rename stays within one file
  // system.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(error, "cannot open " + temp.string());
  const char* data = bytes.data();
  size_t left = bytes.size();
  // write may take fewer bytes than asked: with 10 left and 4 written, data moves on by 4 and left
  // becomes 6. Empty input skips the loop and yields an empty file.
  while (left > 0) {
    ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      // The message is built before close, which could overwrite errno.
      fail(error, "cannot write " + temp.string());
      ::close(fd);
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  // Flushing must come before the rename, or a crash could leave the new name on incomplete data.
  if (::fsync(fd) != 0) {
    fail(error, "cannot flush " + temp.string());
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) return fail(error, "cannot close " + temp.string());
  if (before_rename) before_rename();
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(error, "cannot rename to " + path.string());
  sync_folder(folder);
  return true;
}

}  // namespace eng
