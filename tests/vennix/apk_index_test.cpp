// The packaged-asset index over package files built here: which entries are indexed, lookups,
// reads and listings, and the failures of damaged packages.
#include <gtest/gtest.h>

#include "engine/assets/atomic_file.h"
#include "engine/assets/zip_writer.h"
#include "engine/bridge/runtime_info.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/assets/asset_errors.h"
#include "vennix/assets/streaming_asset_stream.h"

namespace {

using vennix::StreamingAssetStream;
using Method = eng::ZipWriter::Method;

// Builds small package files with `ZipWriter`, points the engine's data path at them and checks
// what `StreamingAssetStream` makes of them. `Initialize` reads the package's directory into an
// index, and lookups and listings answer from that index, while reads go back to the package file
// at the recorded offset. The order is therefore package, `Initialize`, queries. The index is kept
// per engine once built, so a test that needs another one uses a fresh engine, or relies on a
// failed build leaving none behind.
const std::string kPicture(4000, 'p');  // compresses well: stored deflated

class ApkIndexTest : public vennixtest::VennixTest {
 protected:
  // Writes the package and makes it the engine's data path.
  void package(std::string bytes) {
    // The name is the same for each package of a test, so a later call replaces the file an
    // existing index points into.
    path = (temp.path() / "base.apk").string();
    ASSERT_TRUE(eng::write_file_atomically(path, bytes));
    engine.service<eng::RuntimeInfo>().set_data_path(path);
  }
  // Six entries, each there for a rule: one under `bin`, one deflated, one outside `assets`, one
  // with a byte order mark and mixed line ends, one at the top level, and one with capitals in its
  // name.
  static std::string standard(eng::ZipWriter::Options options = {}) {
    eng::ZipWriter zip(options);
    zip.add("assets/config/VXADLocalData.json", "{\"id\":\"x\"}", Method::kStored);
    zip.add("assets/bin/Data/level0", "binary", Method::kStored);
    zip.add("assets/pic.png", kPicture, Method::kDeflated);
    zip.add("assets/config/sub/deep.txt", "\xEF\xBB\xBFline 1\r\nline 2\nline 3", Method::kStored);
    zip.add("assets/a.txt", "A", Method::kStored);
    zip.add("res/layout.xml", "<x/>", Method::kStored);
    return zip.finish();
  }
  std::string error_of(const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "<none>";
  }
  std::string path;
};

// Three of the six entries remain. The order shows the case rule: `sub` comes before
// `VXADLocalData.json` because s precedes v, whereas by byte value the capital V (0x56) would come
// before s (0x73).
TEST_F(ApkIndexTest, IndexesOnlyStoredAssetsOutsideBin) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  EXPECT_EQ(StreamingAssetStream::Root(engine), path);
  // Sorted without regard to case, each under its name with a leading "/".
  EXPECT_EQ(
      StreamingAssetStream::GetFiles(engine, "/", "*", vennix::SearchOption::AllDirectories),
      (std::vector<std::string>{"/a.txt", "/config/sub/deep.txt", "/config/VXADLocalData.json"}));
  EXPECT_FALSE(StreamingAssetStream::FileExists(engine, "/pic.png"));
  EXPECT_FALSE(StreamingAssetStream::FileExists(engine, "/bin/Data/level0"));
  EXPECT_FALSE(StreamingAssetStream::FileExists(engine, "/res/layout.xml"));
}

TEST_F(ApkIndexTest, LookupsAcceptAnyPathFormAndLetterCase) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  // The folder `x` does not exist, so `..` has to be resolved in the text of the path, without
  // looking the folder up.
  for (const char* form : {"/config/VXADLocalData.json", "config/VXADLocalData.json",
                           "CONFIG/vxadlocaldata.JSON", "\\config\\VXADLocalData.json",
                           "./config/x/../VXADLocalData.json", "//config//VXADLocalData.json"}) {
    EXPECT_TRUE(StreamingAssetStream::FileExists(engine, form)) << form;
  }
  EXPECT_TRUE(StreamingAssetStream::DirectoryExists(engine, "config"));
  EXPECT_TRUE(StreamingAssetStream::DirectoryExists(engine, "/Config/Sub/"));
  // `conf` is only the beginning of `config`: a folder matches by whole path segments, not by
  // prefix.
  EXPECT_FALSE(StreamingAssetStream::DirectoryExists(engine, "conf"));
  EXPECT_FALSE(StreamingAssetStream::DirectoryExists(engine, "a.txt"));
  // An empty path is an error of the caller and throws, unlike an unknown path, which is answered
  // with false.
  EXPECT_EQ(error_of([&] { StreamingAssetStream::FileExists(engine, ""); }), "Empty path");
  EXPECT_THROW(StreamingAssetStream::ReadAllBytes(engine, "/none.json"),
               vennix::FileNotFoundException);
}

TEST_F(ApkIndexTest, ReadsServeExactlyTheAssetsBytes) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  EXPECT_EQ(StreamingAssetStream::ReadAllBytes(engine, "config/VXADLocalData.json"),
            "{\"id\":\"x\"}");
  // The text loses its three-byte mark but keeps both kinds of line end; `ReadAllLines` below
  // removes either kind.
  EXPECT_EQ(StreamingAssetStream::ReadAllText(engine, "/config/sub/deep.txt"),
            "line 1\r\nline 2\nline 3");
  EXPECT_EQ(StreamingAssetStream::ReadAllLines(engine, "/config/sub/deep.txt"),
            (std::vector<std::string>{"line 1", "line 2", "line 3"}));

  auto stream = StreamingAssetStream::OpenRead(engine, "/config/VXADLocalData.json");
  EXPECT_EQ(stream->Length(), 10);
  // Positions count from the start of the asset, not of the package: 2 skips the brace and the
  // quote, leaving 8 of the 10 bytes.
  stream->seekg(2);
  std::string rest((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest, "id\":\"x\"}");
  stream->clear();
  // The end is the asset's own too: two bytes back from it is the quote before the closing brace,
  // although the package goes on after it.
  stream->seekg(-2, std::ios::end);
  EXPECT_EQ(stream->get(), '"');

  auto text = StreamingAssetStream::OpenText(engine, "/config/sub/deep.txt");
  std::string first;
  std::getline(*text, first);
  // `getline` splits at the line feed alone, so the carriage return stays here. The mark is
  // skipped as in `ReadAllText`.
  EXPECT_EQ(first, "line 1\r");
  auto info = StreamingAssetStream::GetReadInfo(engine, "/a.txt");
  EXPECT_EQ(info.size, 1);
  EXPECT_EQ(info.crc32, 0xD3D99E8Bu);  // CRC-32 of "A"
}

TEST_F(ApkIndexTest, GetFilesListsByDepthAndPattern) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  using vennix::SearchOption;
  struct Case {
    const char* dir;
    const char* pattern;
    SearchOption option;
    std::vector<std::string> files;
  };
  // Results repeat the folder as it was given: `config` yields `config/...` and `/config/` yields
  // `/config/...`, without a doubled slash. Patterns ignore case, `?` stands for one character,
  // and an unknown folder gives an empty list, not an exception.
  std::vector<Case> cases = {
      {"config", "*", SearchOption::TopDirectoryOnly, {"config/VXADLocalData.json"}},
      {"config",
       "*",
       SearchOption::AllDirectories,
       {"config/sub/deep.txt", "config/VXADLocalData.json"}},
      {"/config/", "*.TXT", SearchOption::AllDirectories, {"/config/sub/deep.txt"}},
      {"config",
       "vxadlocaldata.json",
       SearchOption::TopDirectoryOnly,
       {"config/VXADLocalData.json"}},
      {"/", "?.txt", SearchOption::TopDirectoryOnly, {"/a.txt"}},
      {"/", "*Data*", SearchOption::AllDirectories, {"/config/VXADLocalData.json"}},
      {"nothing", "*", SearchOption::AllDirectories, {}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(StreamingAssetStream::GetFiles(engine, c.dir, c.pattern, c.option), c.files)
        << c.dir << " " << c.pattern;
  }
}

TEST_F(ApkIndexTest, Zip64PackagesAreIndexedToo) {
  package(standard({.zip64 = true}));
  StreamingAssetStream::Initialize(engine);
  EXPECT_EQ(StreamingAssetStream::ReadAllBytes(engine, "/a.txt"), "A");
  // The deflated picture stays out here too, so the zip64 form does not change which entries are
  // taken.
  EXPECT_FALSE(StreamingAssetStream::FileExists(engine, "/pic.png"));
}

TEST_F(ApkIndexTest, DamagedPackagesFailTheBuild) {
  // Builds a new archive on each call, so the damages do not add up.
  auto with = [](std::function<void(std::string&)> damage) {
    std::string bytes = standard();
    damage(bytes);
    return bytes;
  };
  eng::ZipWriter twice;
  twice.add("assets/Config.json", "1", Method::kStored);
  twice.add("assets/config.JSON", "2", Method::kStored);
  struct Case {
    const char* what;
    std::string bytes;
    std::string message;
  };
  // The end record is the last 22 bytes, as the archive has no comment. Its byte 10 is the low
  // byte of the entry count, so 9 contradicts the six entries present. Byte 19 is the top byte of
  // the directory offset, and 0x7F there points about 2 GB into a tiny file.
  std::vector<Case> cases = {
      {"paths that differ only in case", twice.finish(), "Paths duplicate! /config.JSON"},
      {"first local header overwritten", with([](std::string& b) { b[0] = 'X'; }),
       "Local file header corrupt"},
      {"entry count of the end record", with([](std::string& b) { b[b.size() - 22 + 10] = 9; }),
       "Number of entries does not match"},
      {"directory offset past the end",
       with([](std::string& b) { b[b.size() - 22 + 19] = '\x7F'; }), "CentralDirectoryInvalid"},
      {"not an archive", std::string(100, 'z'), "CentralDirectoryInvalid"},
  };
  for (auto& c : cases) {
    package(c.bytes);
    EXPECT_EQ(error_of([&] { StreamingAssetStream::Initialize(engine); }), c.message) << c.what;
    // A failed build must leave no index. The loop depends on it: otherwise the next `Initialize`
    // on this engine would do nothing and its damage would go unseen.
    EXPECT_FALSE(StreamingAssetStream::isInitialized(engine)) << c.what;
  }
  engine.service<eng::RuntimeInfo>().set_data_path((temp.path() / "missing.apk").string());
  EXPECT_THROW(StreamingAssetStream::Initialize(engine), vennix::IOException);
}

TEST_F(ApkIndexTest, APackageCutAfterIndexingEndsTheRead) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  auto info = StreamingAssetStream::GetReadInfo(engine, "/config/VXADLocalData.json");
  // Leaves 4 of the asset's 10 bytes. The index still promises 10, and the read has to throw
  // instead of returning the short piece.
  std::filesystem::resize_file(path, static_cast<uintmax_t>(info.offset + 4));
  EXPECT_THROW(StreamingAssetStream::ReadAllBytes(engine, "/config/VXADLocalData.json"),
               vennix::EndOfStreamException);
}

TEST_F(ApkIndexTest, TheIndexIsBuiltOnce) {
  package(standard());
  StreamingAssetStream::Initialize(engine);
  eng::ZipWriter other;
  other.add("assets/b.txt", "B", Method::kStored);
  package(other.finish());
  // Does nothing, although the file at the data path now holds only `b.txt`; both answers below
  // come from the first index.
  StreamingAssetStream::Initialize(engine);
  EXPECT_TRUE(StreamingAssetStream::FileExists(engine, "/a.txt"));
  EXPECT_FALSE(StreamingAssetStream::FileExists(engine, "/b.txt"));
}

TEST_F(ApkIndexTest, TheBuildsPackageHoldsTheAndroidAssets) {
  StreamingAssetStream::Initialize(engine);  // the data path the Android side reports
  EXPECT_TRUE(StreamingAssetStream::FileExists(engine, "/GameConf.json"));
  EXPECT_NE(StreamingAssetStream::ReadAllText(engine, "GameConf.json").find("ShowSeltroAd"),
            std::string::npos);
}

TEST_F(ApkIndexTest, DirectoryEntriesAreNoFiles) {
  eng::ZipWriter zip;
  zip.add("assets/", "", Method::kStored);
  zip.add("assets/sub/", "", Method::kStored);
  zip.add("assets/sub/x.txt", "X", Method::kStored);
  package(zip.finish());
  StreamingAssetStream::Initialize(engine);
  EXPECT_EQ(StreamingAssetStream::GetFiles(engine, "/", "*", vennix::SearchOption::AllDirectories),
            (std::vector<std::string>{"/sub/x.txt"}));
  // `x.txt` lies one level down and folders are not listed, so the top level is empty.
  EXPECT_EQ(
      StreamingAssetStream::GetFiles(engine, "/", "*", vennix::SearchOption::TopDirectoryOnly),
      (std::vector<std::string>{}));
  for (const char* directory : {"/", "/sub/", "/sub", "sub/"}) {
    SCOPED_TRACE(directory);
    EXPECT_FALSE(StreamingAssetStream::FileExists(engine, directory));
    EXPECT_THROW(StreamingAssetStream::ReadAllBytes(engine, directory),
                 vennix::FileNotFoundException);
  }
  EXPECT_TRUE(StreamingAssetStream::DirectoryExists(engine, "/sub"));
  EXPECT_EQ(StreamingAssetStream::ReadAllBytes(engine, "/sub/x.txt"), "X");
}

// A stored entry whose zip64 sizes do not fit a read is indexed, and reading it is the
// input-output error.
TEST_F(ApkIndexTest, SizesThatDoNotFitAreTheInputOutputError) {
  // Each value breaks a narrower type: 2^31 is one past a signed 32-bit integer, 2^32 one past an
  // unsigned one, 2^63 turns negative as a signed 64-bit integer, and the last one becomes -1.
  const uint64_t sizes[] = {uint64_t{1} << 31, uint64_t{1} << 32, uint64_t{1} << 63, ~uint64_t{0}};
  for (uint64_t size : sizes) {
    SCOPED_TRACE(size);
    eng::ZipWriter zip({.zip64 = true});
    zip.add("assets/big.bin", "AB", Method::kStored);
    std::string bytes = zip.finish();
    // The central directory's zip64 field: after the second copy of the name, id and length,
    // then the uncompressed and the compressed size.
    size_t at = bytes.rfind("assets/big.bin") + std::string("assets/big.bin").size() + 4;
    // Writes the size twice, low byte first; for 2^31 byte 3 becomes 0x80 and the others 0. Both
    // copies must agree, since a stored entry is as long packed as unpacked.
    for (int half = 0; half < 2; ++half) {
      for (int i = 0; i < 8; ++i) bytes[at + 8 * half + i] = static_cast<char>(size >> (8 * i));
    }
    package(bytes);
    eng::Engine fresh;  // the index is built once per engine
    fresh.log().set_echo(false);
    fresh.service<eng::RuntimeInfo>().set_data_path(path);
    StreamingAssetStream::Initialize(fresh);
    EXPECT_TRUE(StreamingAssetStream::FileExists(fresh, "/big.bin"));
    // The handler order matters: only `IOException` naming the asset passes, while another
    // exception, such as a failed allocation of the huge size, lands in the second handler and
    // fails the test.
    try {
      StreamingAssetStream::ReadAllBytes(fresh, "/big.bin");
      ADD_FAILURE() << "read";
    } catch (const vennix::IOException& e) {
      EXPECT_NE(std::string(e.what()).find("big.bin"), std::string::npos);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

}  // namespace
