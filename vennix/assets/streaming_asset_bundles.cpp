// Engine bundles stored as assets in the package, read from the package at the asset's offset.
#include <zlib.h>

#include <vector>

#include "engine/assets/later_frame_queue.h"
#include "engine/assets/zip_reader.h"
#include "vennix/assets/asset_errors.h"
#include "vennix/assets/asset_paths.h"
#include "vennix/assets/streaming_asset_stream.h"

namespace vennix {

namespace {

// Completes the asynchronous loads of one engine on later frames.
class BundleLoads : public eng::EngineService {
 public:
  // The queue lives in an engine service so that it outlasts the call that posts to it.
  explicit BundleLoads(eng::Engine& engine) : later(engine) {}
  eng::LaterFrameQueue later;
};

std::string file_name_of(std::string_view path) {
  std::string normalized = normalize_asset_path(path);
  return normalized.substr(normalized.rfind('/') + 1);
}

// The CRC-32 of the asset's bytes, read through a window on the package.
uint32_t crc_of(const ReadInfo& info) {
  ReadOnlyStream in(info.readPath, info.offset, info.size);
  std::vector<char> chunk(64 * 1024);
  uLong crc = crc32_z(0L, Z_NULL, 0);
  // The last chunk usually comes up short, which makes the read fail although it delivered bytes;
  // the gcount test keeps them in the sum. An asset of 100 KiB takes reads of 65536 and 36864
  // bytes, and a third that gets nothing ends the loop.
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    crc = crc32_z(crc, reinterpret_cast<const Bytef*>(chunk.data()),
                  static_cast<z_size_t>(in.gcount()));
  }
  return static_cast<uint32_t>(crc);
}

std::unique_ptr<eng::Bundle> load(eng::Engine& engine, const ReadInfo& info,
                                  const std::string& path, uint32_t crc) {
  const std::string failed = "StreamingAssetStream: the bundle " + path + " cannot be loaded: ";
  try {
    // A crc of 0 means no check and saves reading the asset an extra time. The sum is compared
    // with the caller's value, not with the checksum kept in the index.
    if (crc != 0) {
      uint32_t found = crc_of(info);
      if (found != crc) {
        engine.log().error(failed + "CRC mismatch (expected " + std::to_string(crc) + ", found " +
                           std::to_string(found) + ")");
        return nullptr;
      }
    }
    return eng::Bundle::read(file_name_of(path), info.readPath, static_cast<uint64_t>(info.offset),
                             static_cast<uint64_t>(info.size));
  } catch (const eng::ZipError& e) {
    engine.log().error(failed + e.what());
  } catch (const IOException& e) {
    engine.log().error(failed + e.what());
  }
  return nullptr;
}

}  // namespace

std::unique_ptr<eng::Bundle> StreamingAssetStream::LoadAssetBundle(eng::Engine& engine,
                                                                   std::string_view path,
                                                                   uint32_t crc) {
  // The lookup happens outside load's try block, so a missing path throws to the caller, while a
  // damaged or unreadable bundle is logged and gives null.
  ReadInfo info = GetReadInfo(engine, path);
  return load(engine, info, normalize_asset_path(path), crc);
}

std::shared_ptr<AssetBundleCreateRequest> StreamingAssetStream::LoadAssetBundleAsync(
    eng::Engine& engine, std::string_view path, uint32_t crc) {
  // Looked up now and not on the later frame, so a wrong path throws at the call itself and no
  // request is made.
  ReadInfo info = GetReadInfo(engine, path);
  auto request = std::make_shared<AssetBundleCreateRequest>();
  // The task owns all it needs except the engine: path is only a view whose text may be gone by
  // then, so its normalised copy is captured. Sharing the request keeps it alive even if the
  // caller drops it.
  engine.service<BundleLoads>().later.post(
      [&engine, info, normalized = normalize_asset_path(path), crc, request] {
        // Completes with null on a logged failure too, so a routine waiting for isDone is released
        // either way.
        request->complete(load(engine, info, normalized, crc));
      });
  return request;
}

}  // namespace vennix
