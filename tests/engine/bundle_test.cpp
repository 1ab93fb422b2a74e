// ZIP archives, bundles by name from the streaming-assets folder, and sprites by name and by
// address key.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/atomic_file.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/assets/sprites.h"
#include "engine/assets/zip_reader.h"
#include "engine/assets/zip_writer.h"
#include "tests/support/engine_fixture.h"

namespace {

// Follows assets from archive bytes to named objects: archives are written, read back and damaged
// at chosen offsets, then stored as bundles from which assets and sprites are looked up. The ZIP
// tests pass each archive through a file in a temporary folder. The bundle tests point the
// streaming-assets path at such a folder, so a file written there is found by its bare name.
// Asynchronous loads call back only while a frame runs, so those tests must step the engine before
// they look at results. The text made here cycles through seven letters and therefore deflates
// well.
std::string repeated(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s += static_cast<char>('a' + i % 7);
  return s;
}

class ZipTest : public ::testing::Test {
 protected:
  // Calls that keep the default name replace the previous archive, so a reader must be made from
  // the path after each write.
  std::filesystem::path write(const std::string& bytes, const std::string& name = "archive.zip") {
    auto path = temp.path() / name;
    EXPECT_TRUE(eng::write_file_atomically(path, bytes));
    return path;
  }
  testsupport::TempDir temp;
};

TEST_F(ZipTest, WrittenEntriesReadBackStoredDeflatedAndZip64) {
  const std::string text = repeated(5000);
  // The length is given because the first byte is zero and would end a plain C string: 4 odd bytes
  // and 6 of text make 10.
  const std::string binary("\0\x01\xff\x80 bytes", 10);
  // Both archive forms must meet the same expectations, so a reader's caller need not know which
  // one it opened.
  for (bool zip64 : {false, true}) {
    eng::ZipWriter writer({zip64});
    writer.add("sheets/SAVEDATA.csv", text);
    writer.add("raw.bin", binary, eng::ZipWriter::Method::kStored);
    writer.add("empty.txt", "");
    eng::ZipReader reader(write(writer.finish()));
    ASSERT_EQ(reader.entries().size(), 3u);
    const eng::ZipEntry* sheet = reader.find("sheets/SAVEDATA.csv");
    ASSERT_NE(sheet, nullptr);
    // 8 is the ZIP method number for deflate, which the writer uses here when no method is named.
    EXPECT_EQ(sheet->method, 8);
    EXPECT_LT(sheet->compressed_size, text.size());
    EXPECT_EQ(reader.read(*sheet), text);
    const eng::ZipEntry* raw = reader.find("raw.bin");
    EXPECT_TRUE(raw->stored());
    EXPECT_EQ(reader.read(*raw), binary);
    EXPECT_EQ(reader.read(*reader.find("empty.txt")), "");
    // A stored entry's bytes lie at its data offset, as an index over the file needs.
    std::ifstream in(reader.path(), std::ios::binary);
    // The offset must point past the local header and name, straight at the bytes. Reading the
    // file without the reader proves it.
    in.seekg(static_cast<std::streamoff>(reader.data_offset(*raw)));
    std::string direct(binary.size(), '\0');
    in.read(direct.data(), static_cast<std::streamsize>(direct.size()));
    EXPECT_EQ(direct, binary);
  }
}

TEST_F(ZipTest, DamageIsReportedByKind) {
  eng::ZipWriter writer;
  writer.add("a.txt", repeated(300));
  const std::string good = writer.finish();
  using Kind = eng::ZipError::Kind;
  // Opening alone may not reveal damage in a local header or in the data, so each entry is read
  // too. Exceptions other than ZipError pass through and fail the test.
  auto kind_of = [&](const std::string& bytes) {
    try {
      eng::ZipReader reader(write(bytes));
      for (auto& e : reader.entries()) reader.read(e);
    } catch (const eng::ZipError& e) {
      return e.kind();
    }
    return Kind::kCannotOpen;  // no error at all: never a kind these cases expect
  };
  EXPECT_EQ(kind_of("not an archive, just some text"), Kind::kNotAnArchive);

  std::string count = good;
  // The end record is the last 22 bytes when the archive has no comment, and the total entry count
  // starts at its byte 10. The directory still holds one entry.
  count[count.size() - 22 + 10] = 2;  // the end record announces two entries
  EXPECT_EQ(kind_of(count), Kind::kEntryCountMismatch);

  std::string directory = good;
  // The offset is little-endian in bytes 16 to 19 of the end record. Setting the highest to 0x7f
  // gives at least 0x7f000000, about 2.1 billion, far beyond this small file.
  directory[directory.size() - 22 + 19] = '\x7f';  // central directory offset out of the file
  EXPECT_EQ(kind_of(directory), Kind::kCentralDirectoryInvalid);

  std::string local = good;
  // The first entry's local header opens the file, so byte 0 belongs to its signature.
  local[0] = 'X';  // the local header's signature
  EXPECT_EQ(kind_of(local), Kind::kLocalHeaderCorrupt);

  std::string data = good;
  // The local header is 30 bytes and the name a.txt 5, so the data starts at 35 and byte 40 lies
  // inside it. The XOR changes the byte whatever it was.
  data[40] = static_cast<char>(data[40] ^ 0x55);  // inside the deflated bytes
  EXPECT_EQ(kind_of(data), Kind::kDataCorrupt);

  EXPECT_THROW(eng::ZipReader(temp.path() / "missing.zip"), eng::ZipError);
}

class BundlesTest : public testsupport::EngineTest {
 protected:
  // The folder is set before a test asks for a bundle, as loading looks there by name.
  BundlesTest() { engine.service<eng::Paths>().set_streaming_assets_dir(temp.path()); }

  void write_bundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& assets) {
    eng::ZipWriter writer;
    for (auto& [path, bytes] : assets) writer.add(path, bytes);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(eng::write_file_atomically(temp.path() / name, writer.finish()));
  }
  eng::Bundles& bundles() { return engine.service<eng::Bundles>(); }
};

TEST_F(BundlesTest, AssetsByPathByPathWithoutExtensionAndByName) {
  write_bundle("myresources", {{"SAVEDATA.csv", "stage,flag\n1,9\n"}, {"sub/HINT.csv", "hint"},
                               {"sub/HINT.txt", "other"}});
  eng::Bundle* bundle = bundles().load("myresources");
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "myresources");
  EXPECT_EQ(*bundle->find("SAVEDATA"), "stage,flag\n1,9\n");
  EXPECT_EQ(*bundle->find("SAVEDATA.csv"), "stage,flag\n1,9\n");
  EXPECT_EQ(*bundle->find("sub/HINT.txt"), "other");
  EXPECT_EQ(*bundle->find("HINT"), "hint");  // the first in path order
  EXPECT_EQ(bundle->find("STAGE"), nullptr);
  // The same pointer comes back, so callers share one bundle and earlier pointers to it stay good.
  EXPECT_EQ(bundles().load("myresources"), bundle);  // loaded once
  EXPECT_EQ(bundles().state("myresources"), eng::BundleState::kLoaded);
}

TEST_F(BundlesTest, MissingBundleLogsAndCanBeLookedForAgain) {
  EXPECT_EQ(bundles().load("bgm"), nullptr);
  EXPECT_TRUE(logged("bundle \"bgm\" cannot be loaded"));
  EXPECT_EQ(bundles().state("bgm"), eng::BundleState::kMissing);
  // load_if_present() is for bundles that may be absent: it returns null as load() does but logs
  // nothing.
  EXPECT_EQ(bundles().load_if_present("se"), nullptr);
  EXPECT_FALSE(logged("\"se\""));
  // A missing state is not final: once the file exists, the next load() looks again and finds it.
  write_bundle("bgm", {{"10_loop.ogg", "music"}});
  EXPECT_NE(bundles().load("bgm"), nullptr);
}

TEST_F(BundlesTest, AsynchronousLoadCompletesOnALaterFrame) {
  write_bundle("se", {{"btn.wav", "click"}});
  std::vector<uint64_t> completed_in;
  bundles().load_async("se", [&](eng::Bundle* b) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(*b->find("btn"), "click");
    completed_in.push_back(engine.time().frame_count());
  });
  // The state changes at once, but the callback waits for a frame even though the file is already
  // there.
  EXPECT_EQ(bundles().state("se"), eng::BundleState::kLoading);
  EXPECT_TRUE(completed_in.empty());
  frame();
  EXPECT_EQ(completed_in, (std::vector<uint64_t>{1}));
  EXPECT_TRUE(bundles().loaded("se"));

  // Asked during a frame, it completes in the next one.
  int hook = engine.add_frame_hook(eng::FramePhase::kUpdate, [&] {
    // The hook runs in frame 2 and the callback arrives in frame 3, hence 1 and 3 below. A failed
    // load still calls back, with null.
    bundles().load_async("missing", [&](eng::Bundle* b) {
      EXPECT_EQ(b, nullptr);
      completed_in.push_back(engine.time().frame_count());
    });
  });
  frame();
  // Left in place, the hook would ask for the bundle again in the next frame.
  engine.remove_frame_hook(hook);
  EXPECT_EQ(completed_in.size(), 1u);
  frame();
  EXPECT_EQ(completed_in, (std::vector<uint64_t>{1, 3}));
  EXPECT_EQ(bundles().state("missing"), eng::BundleState::kMissing);
}

TEST_F(BundlesTest, SpritesByNameFromTheCatalogueAndPictures) {
  write_bundle("sprites", {{"sprites.json", R"({"sprites": {"st8_Blue": {"color": "#0000FF", "size": [96, 64], "label": "蓝"}},
                                               "addresses": {"st8_Blue": "st8_Blue", "logo": "title_logo"}})"},
                           {"title_logo.png", "\x89PNG fake"}});
  auto& sprites = engine.service<eng::Sprites>();
  eng::SpritePtr blue = sprites.sprite("st8_Blue");
  // The colour text has no alpha part, and the sprite comes out opaque: #0000FF becomes 0, 0, 1
  // with alpha 1.
  EXPECT_EQ(blue->color, (eng::Color{0, 0, 1, 1}));
  EXPECT_EQ(blue->width, 96);
  EXPECT_EQ(blue->height, 64);
  EXPECT_EQ(blue->label, "蓝");
  EXPECT_FALSE(blue->has_picture());
  eng::SpritePtr logo = sprites.sprite("title_logo");
  // This sprite has a picture but no catalogue entry, the reverse of the blue one. The bytes are
  // no complete PNG, so neither answer depends on decoding them.
  EXPECT_TRUE(logo->has_picture());
  EXPECT_EQ(logo->image_type, "png");
  // A name without picture or entry is a placeholder of that name, the same one every time.
  eng::SpritePtr unknown = sprites.sprite("night_A");
  EXPECT_EQ(unknown->name, "night_A");
  EXPECT_EQ(sprites.sprite("night_A"), unknown);
}

TEST_F(BundlesTest, SpriteByAddressKeyCompletesOnALaterFrame) {
  auto& sprites = engine.service<eng::Sprites>();
  // Maps a key to a sprite name. No bundle holds that sprite, yet the known key still gives one of
  // that name.
  sprites.add_address("TBK1", "toolbox_mark_1");
  std::vector<std::string> arrived;
  sprites.load_async("TBK1", [&](eng::SpritePtr s) { arrived.push_back(s ? s->name : "none"); });
  sprites.load_async("TBK9", [&](eng::SpritePtr s) { arrived.push_back(s ? s->name : "none"); });
  EXPECT_TRUE(arrived.empty());
  // One frame delivers both answers in the order they were asked for. The unknown key gives null,
  // not a placeholder.
  frame();
  EXPECT_EQ(arrived, (std::vector<std::string>{"toolbox_mark_1", "none"}));
  EXPECT_TRUE(logged("sprite address \"TBK9\" not found"));
}

}  // namespace
