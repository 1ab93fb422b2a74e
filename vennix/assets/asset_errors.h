// Errors of the packaged-asset index and its reads.
#pragma once

#include <stdexcept>

namespace vennix {

// The package file is damaged ("CentralDirectoryInvalid", "Number of entries does not match",
// "Local file header corrupt") or holds one path twice ("Paths duplicate! " + path).
class ZipArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A path that is not in the index.
class FileNotFoundException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The package cannot be opened, positioned or read.
class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The package ends before an asset's last byte.
class EndOfStreamException : public IOException {
 public:
  using IOException::IOException;
};

}  // namespace vennix
