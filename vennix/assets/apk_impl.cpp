// Building the packaged-asset index from the package's central directory.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/assets/zip_reader.h"
#include "vennix/assets/asset_errors.h"
#include "vennix/assets/streaming_asset_stream.h"
#include "vennix/core/text_utils.h"

namespace vennix {

namespace {

constexpr std::string_view kAssetsPrefix = "assets/";
constexpr std::string_view kBinPrefix = "assets/bin/";

// The archive's damage, in the index's own words.
[[noreturn]] void rethrow(const eng::ZipError& e) {
  switch (e.kind()) {
    case eng::ZipError::Kind::kCannotOpen:
      throw IOException(e.what());
    case eng::ZipError::Kind::kEntryCountMismatch:
      throw ZipArchiveException("Number of entries does not match");
    case eng::ZipError::Kind::kLocalHeaderCorrupt:
      throw ZipArchiveException("Local file header corrupt");
    default:
      throw ZipArchiveException("CentralDirectoryInvalid");
  }
}

// A size beyond the signed range is kept as the largest one, which every read refuses.
int64_t stored_size(uint64_t size) {
  constexpr auto kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
  return static_cast<int64_t>(std::min(size, kMax));
}

bool path_less(const std::string& a, const std::string& b) {
  return compare_ignore_case(a, b) < 0;
}

}  // namespace

void StreamingAssetStream::ApkImpl::Build(const std::string& root) {
  std::vector<std::string> paths;
  std::vector<PartInfo> parts;
  std::vector<const eng::ZipEntry*> kept;  // parallel to paths
  try {
    eng::ZipReader zip(root);
    for (const eng::ZipEntry& entry : zip.entries()) {
      if (entry.compressed_size != entry.uncompressed_size) continue;
      if (!entry.name.starts_with(kAssetsPrefix) || entry.name.starts_with(kBinPrefix)) continue;
      // A directory entry ("assets/", "assets/sub/") holds no file to read.
      if (entry.name.ends_with('/')) continue;
      std::string path = entry.name.substr(kAssetsPrefix.size() - 1);
      auto at = std::lower_bound(paths.begin(), paths.end(), path, path_less);
      if (at != paths.end() && equals_ignore_case(*at, path)) {
        throw ZipArchiveException("Paths duplicate! " + path);
      }
      auto index = at - paths.begin();
      paths.insert(at, path);
      kept.insert(kept.begin() + index, &entry);
      parts.insert(parts.begin() + index,
                   PartInfo{stored_size(entry.uncompressed_size), 0, entry.crc32});
    }
    // The asset's bytes begin after its local header (name and extra field included).
    for (size_t i = 0; i < kept.size(); ++i) {
      parts[i].offset = stored_size(zip.data_offset(*kept[i]));
    }
  } catch (const eng::ZipError& e) {
    rethrow(e);
  }
  root_ = root;
  paths_ = std::move(paths);
  parts_ = std::move(parts);
}

const PartInfo* StreamingAssetStream::ApkImpl::Find(const std::string& normalized) const {
  auto at = std::lower_bound(paths_.begin(), paths_.end(), normalized, path_less);
  if (at == paths_.end() || !equals_ignore_case(*at, normalized)) return nullptr;
  return &parts_[static_cast<size_t>(at - paths_.begin())];
}

}  // namespace vennix
