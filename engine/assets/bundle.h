// A bundle: an archive of named assets (texts, pictures, sounds, scene files) read into memory.
// Assets are found by their path in the archive ("sheets/SAVEDATA.csv"), by that path without its
// extension, or by their bare name ("SAVEDATA").
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Bundle {
 public:
  // Reads every asset of the archive at `file`; throws ZipError when it is missing or damaged.
  static std::unique_ptr<Bundle> read(std::string name, const std::filesystem::path& file);
  // Reads the archive held in the bytes [offset, offset + length) of `file` (a bundle stored
  // inside a package); throws ZipError as above, and when the range lies outside the file.
  static std::unique_ptr<Bundle> read(std::string name, const std::filesystem::path& file,
                                      uint64_t offset, uint64_t length);
  // A bundle made in memory (tests): asset path → bytes.
  Bundle(std::string name, std::map<std::string, std::string> assets);

  const std::string& name() const { return name_; }
  // Archive paths, sorted.
  std::vector<std::string> asset_names() const;
  bool contains(std::string_view asset) const { return find(asset) != nullptr; }
  // The asset's bytes; null when the bundle has no such asset.
  const std::string* find(std::string_view asset) const;
  // The archive path the name resolves to; empty when none.
  std::string resolve(std::string_view asset) const;

 private:
  std::string name_;
  std::map<std::string, std::string, std::less<>> assets_;
};

}  // namespace eng
