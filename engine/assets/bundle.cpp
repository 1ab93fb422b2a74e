// Bundle contents and name lookup.
#include "engine/assets/bundle.h"

#include "engine/assets/zip_reader.h"

namespace eng {

namespace {
// Copies an archive into a map from path to bytes and finds assets in it by progressively looser
// names. Both read overloads open a ZipReader and share read_archive; the reader is gone once they
// return, so lookups work from memory alone. The lookup order lives in resolve, and find and
// contains follow it.
std::string_view without_extension(std::string_view path) {
  size_t slash = path.rfind('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/map" stays whole, while
  // "sheets/map.csv" becomes "sheets/map".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

std::string_view bare_name(std::string_view path) {
  path = without_extension(path);
  size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::unique_ptr<Bundle> read_archive(std::string name, ZipReader& zip) {
  std::map<std::string, std::string> assets;
  for (const ZipEntry& entry : zip.entries()) {
    if (entry.is_directory()) continue;
    // emplace keeps the first entry when the archive repeats a name.
    assets.emplace(entry.name, zip.read(entry));
  }
  return std::make_unique<Bundle>(std::move(name), std::move(assets));
}
}  // namespace

std::unique_ptr<Bundle> Bundle::read(std::string name, const std::filesystem::path& file) {
  ZipReader zip(file);
  return read_archive(std::move(name), zip);
}

std::unique_ptr<Bundle> Bundle::read(std::string name, const std::filesystem::path& file,
                                     uint64_t offset, uint64_t length) {
  ZipReader zip(file, offset, length);
  return read_archive(std::move(name), zip);
}

Bundle::Bundle(std::string name, std::map<std::string, std::string> assets) : name_(std::move(name)) {
  for (auto& [path, bytes] : assets) assets_.emplace(path, std::move(bytes));
}

std::vector<std::string> Bundle::asset_names() const {
  std::vector<std::string> out;
  out.reserve(assets_.size());
  for (auto& [path, bytes] : assets_) out.push_back(path);
  return out;
}

std::string Bundle::resolve(std::string_view asset) const {
  if (assets_.count(asset)) return std::string(asset);
  // The map is sorted, so of "a/x.csv" and "a/x.txt" the name "a/x" gives the first.
  for (auto& [path, bytes] : assets_) {
    if (without_extension(path) == asset) return path;
  }
  // A separate pass, so that a closer match wins wherever it sorts: "x" gives "x.png" even though
  // "sheets/x.csv" comes earlier in the map.
  for (auto& [path, bytes] : assets_) {
    if (bare_name(path) == asset) return path;
  }
  return {};
}

const std::string* Bundle::find(std::string_view asset) const {
  std::string path = resolve(asset);
  if (path.empty()) return nullptr;
  // resolve returned a key of this map, so the lookup cannot miss. The pointer refers into the
  // bundle and is valid only while the bundle lives.
  return &assets_.find(path)->second;
}

}  // namespace eng
