// Engine bundles stored as assets in the package: loading them at their offset, the checksum
// test, the asynchronous form and the failures.
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/assets/atomic_file.h"
#include "engine/assets/bundles.h"
#include "engine/assets/zip_writer.h"
#include "engine/bridge/runtime_info.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/assets/asset_errors.h"
#include "vennix/assets/streaming_asset_stream.h"

namespace {

using vennix::StreamingAssetStream;
using Method = eng::ZipWriter::Method;

const std::string kSheet = "ID,NAME\n1,st1_tarp\n2,st2_lantern\n" + std::string(500, 'x');

class AssetBundleTest : public vennixtest::VennixTest {
 protected:
  AssetBundleTest() {
    eng::ZipWriter inner;
    inner.add("sheets/SAVEDATA.csv", kSheet, Method::kDeflated);
    inner.add("texts/hello.txt", "hello", Method::kStored);
    bundle = inner.finish();
    crc = static_cast<uint32_t>(
        crc32_z(0L, reinterpret_cast<const Bytef*>(bundle.data()), bundle.size()));

    // The bundle lies between other entries, so its offset is not 0.
    eng::ZipWriter package;
    package.add("assets/GameConf.json", "{}", Method::kStored);
    package.add("assets/bundles/ui", bundle, Method::kStored);
    package.add("assets/bundles/broken", "not an archive", Method::kStored);
    package.add("assets/bin/Data/level0", "binary", Method::kStored);
    path = (temp.path() / "base.apk").string();
    EXPECT_TRUE(eng::write_file_atomically(path, package.finish()));
    engine.service<eng::RuntimeInfo>().set_data_path(path);
    StreamingAssetStream::Initialize(engine);
  }

  static void expect_contents(const eng::Bundle* loaded, const std::string& name = "ui") {
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->name(), name);
    ASSERT_NE(loaded->find("SAVEDATA"), nullptr);
    EXPECT_EQ(*loaded->find("SAVEDATA"), kSheet);
    ASSERT_NE(loaded->find("texts/hello.txt"), nullptr);
    EXPECT_EQ(*loaded->find("texts/hello.txt"), "hello");
  }

  std::string bundle, path;
  uint32_t crc = 0;
};

TEST_F(AssetBundleTest, LoadsTheBundleStoredInThePackage) {
  ASSERT_GT(StreamingAssetStream::GetReadInfo(engine, "/bundles/ui").offset, 0);
  // Checksum 0 skips the test; the asset's own checksum passes it.
  for (uint32_t asked : {0u, crc}) {
    expect_contents(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/ui", asked).get());
  }
  // Any path form finds it; the bundle is named after the file name as asked.
  expect_contents(StreamingAssetStream::LoadAssetBundle(engine, "Bundles\\UI", crc).get(), "UI");
  EXPECT_FALSE(logged("cannot be loaded"));
}

TEST_F(AssetBundleTest, ABundleThatCannotBeReadGivesNullAndAnError) {
  EXPECT_EQ(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/ui", crc ^ 1u), nullptr);
  EXPECT_TRUE(logged("the bundle /bundles/ui cannot be loaded: CRC mismatch"));
  EXPECT_EQ(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/broken", 0), nullptr);
  EXPECT_TRUE(logged("the bundle /bundles/broken cannot be loaded"));
  // The package was cut after indexing: the bundle's range lies outside the file.
  auto info = StreamingAssetStream::GetReadInfo(engine, "/bundles/ui");
  std::filesystem::resize_file(path, static_cast<uintmax_t>(info.offset + info.size / 2));
  EXPECT_EQ(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/ui", 0), nullptr);
  EXPECT_EQ(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/ui", crc), nullptr);
  EXPECT_EQ(engine.log().count("the bundle /bundles/ui cannot be loaded"), 3);
}

TEST_F(AssetBundleTest, PathFailuresReachTheCallerOfBothForms) {
  EXPECT_THROW(StreamingAssetStream::LoadAssetBundle(engine, "", 0), std::invalid_argument);
  EXPECT_THROW(StreamingAssetStream::LoadAssetBundleAsync(engine, "", 0), std::invalid_argument);
  EXPECT_THROW(StreamingAssetStream::LoadAssetBundle(engine, "/bundles/none", 0),
               vennix::FileNotFoundException);
  EXPECT_THROW(StreamingAssetStream::LoadAssetBundleAsync(engine, "/bundles/none", 0),
               vennix::FileNotFoundException);
  // Filtered out of the index like every file under "assets/bin/".
  EXPECT_THROW(StreamingAssetStream::LoadAssetBundle(engine, "/bin/Data/level0", 0),
               vennix::FileNotFoundException);
}

TEST_F(AssetBundleTest, TheAsynchronousFormCompletesOnALaterFrame) {
  // Asked between frames: done at the next frame's queue phase.
  auto request = StreamingAssetStream::LoadAssetBundleAsync(engine, "/bundles/ui", crc);
  EXPECT_FALSE(request->isDone());
  frame();
  ASSERT_TRUE(request->isDone());
  expect_contents(request->assetBundle());
  engine.service<eng::Bundles>().add(request->take_bundle());
  EXPECT_TRUE(engine.service<eng::Bundles>().loaded("ui"));

  // Asked during a frame: not done within that frame.
  std::shared_ptr<vennix::AssetBundleCreateRequest> failing;
  bool done_in_asking_frame = true;
  int ask = engine.add_frame_hook(eng::FramePhase::kUpdate, [&] {
    if (!failing) failing = StreamingAssetStream::LoadAssetBundleAsync(engine, "/bundles/ui", 1);
  });
  int look = engine.add_frame_hook(eng::FramePhase::kEndOfFrame, [&] {
    if (failing && done_in_asking_frame) done_in_asking_frame = failing->isDone();
  });
  frame();
  engine.remove_frame_hook(ask);
  engine.remove_frame_hook(look);
  EXPECT_FALSE(done_in_asking_frame);
  frame();
  ASSERT_TRUE(failing->isDone());
  EXPECT_EQ(failing->assetBundle(), nullptr);
  EXPECT_TRUE(logged("CRC mismatch"));
}

}  // namespace
