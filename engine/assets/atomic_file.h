// Whole-file reads and crash-safe whole-file writes (temporary file, flush to disk, rename).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file's bytes; nullopt when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& path);

// Writes `bytes` to "<path>.tmp", flushes it to disk, then renames it over `path`, so a reader
// sees either the old file or the new one, never a part. Creates the parent folder when missing.
// `before_rename` (tests) runs between the flush and the rename; an exception from it leaves the
// old file untouched. False (with `error` set) when any step fails.
bool write_file_atomically(const std::filesystem::path& path, std::string_view bytes,
                           std::string* error = nullptr,
                           const std::function<void()>& before_rename = {});

}  // namespace eng
