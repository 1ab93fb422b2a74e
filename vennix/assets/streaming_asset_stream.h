// `StreamingAssetStream`: synchronous reads of the assets packaged under "assets/" in the
// application's package file (a ZIP archive) without unpacking it. `Initialize` reads the
// central directory once and keeps a sorted index of the stored (uncompressed) assets, outside
// "assets/bin/", by their path without the leading "assets" ("/x/y.json"), and serves reads,
// listings and engine bundles stored as assets from it. Lookups ignore letter case and accept
// any path form (see `normalize_asset_path`). The index is kept per engine. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/core/engine.h"
#include "vennix/assets/asset_bundle_create_request.h"
#include "vennix/assets/part_info.h"
#include "vennix/assets/read_only_stream.h"

namespace vennix {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

class StreamingAssetStream {
 public:
  // The index itself: the package path and its assets.
  class ApkImpl {
   public:
    // Builds the index of the package file; throws ZipArchiveException or IOException.
    void Build(const std::string& root);
    const std::string& s_root() const { return root_; }
    const std::vector<std::string>& s_paths() const { return paths_; }
    const std::vector<PartInfo>& s_streamingAssets() const { return parts_; }
    // The asset's place, or null.
    const PartInfo* Find(const std::string& normalized) const;

   private:
    std::string root_;
    std::vector<std::string> paths_;  // sorted, ordinal without regard to case
    std::vector<PartInfo> parts_;     // parallel to paths_
  };

  // Once per engine: indexes the engine's data path (the package file). Failures reach the
  // caller and a later call tries again.
  static void Initialize(eng::Engine& engine);
  static bool isInitialized(eng::Engine& engine);
  static const std::string& Root(eng::Engine& engine);

  // Paths: std::invalid_argument "Empty path" for an empty one; FileNotFoundException naming a
  // path that is not indexed.
  static bool FileExists(eng::Engine& engine, std::string_view path);
  static bool DirectoryExists(eng::Engine& engine, std::string_view path);
  static ReadInfo GetReadInfo(eng::Engine& engine, std::string_view path);
  static std::unique_ptr<ReadOnlyStream> OpenRead(eng::Engine& engine, std::string_view path);
  // As OpenRead, positioned after a UTF-8 byte-order mark.
  static std::unique_ptr<ReadOnlyStream> OpenText(eng::Engine& engine, std::string_view path);
  static std::string ReadAllText(eng::Engine& engine, std::string_view path);
  static std::vector<std::string> ReadAllLines(eng::Engine& engine, std::string_view path);
  // Exactly the asset's bytes: IOException when its offset cannot be reached or it is larger
  // than 2,147,483,647 bytes, EndOfStreamException when the package ends early.
  static std::string ReadAllBytes(eng::Engine& engine, std::string_view path);

  // Asset paths under the directory whose file names match the pattern: directly in it, or at
  // any depth with AllDirectories; each is the directory as passed joined with "/" to the path
  // below it.
  static std::vector<std::string> GetFiles(
      eng::Engine& engine, std::string_view path, std::string_view searchPattern = "*",
      SearchOption searchOption = SearchOption::TopDirectoryOnly);

  // The engine bundle stored as the asset at `path`, read from the package at the asset's
  // offset and named after the file name in `path`. Null (error logged) when it cannot be read,
  // or when `crc` is not 0 and differs from the CRC-32 of the asset's bytes. Path failures as
  // above.
  static std::unique_ptr<eng::Bundle> LoadAssetBundle(eng::Engine& engine, std::string_view path,
                                                      uint32_t crc);
  // As LoadAssetBundle, done at the main-thread-queue phase of a later frame. The path is
  // looked up now, so path failures reach the caller at once.
  static std::shared_ptr<AssetBundleCreateRequest> LoadAssetBundleAsync(eng::Engine& engine,
                                                                        std::string_view path,
                                                                        uint32_t crc);
};

}  // namespace vennix
