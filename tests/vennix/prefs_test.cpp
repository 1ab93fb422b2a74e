// The typed preferences file: its exact bytes, recovery from the backup copy, saving only what
// changed, surviving a kill between the temporary file and the rename, failed writes, and the
// saves on the application's notices.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <csignal>

#include "engine/assets/atomic_file.h"
#include "engine/assets/preferences.h"
#include "engine/bridge/bridge_value.h"
#include "engine/core/base64.h"
#include "tests/vennix/vennix_fixture.h"
#include "vennix/prefs/x_player_prefs.h"
#include "vennix/prefs/x_player_prefs_app_listener.h"

namespace {

using vennix::XPlayerPrefs;

// The payload our writer produces for the golden content (members in byte order).
const std::string kGoldenPayload =
    R"({"IsLoaded":false,"boolPool":{"Tutorial":{"Key":"Tutorial","Value":true}},)"
    R"("floatPool":{"Volume":{"Key":"Volume","Value":0.75}},)"
    R"("intPool":{"APPSTART_TIMES":{"Key":"APPSTART_TIMES","Value":3},)"
    R"("vx_ad_remove":{"Key":"vx_ad_remove","Value":1}},)"
    R"("strPool":{"name":{"Key":"name","Value":"キャンプ"}},)"
    R"("vector2Pool":{"pos":{"Key":"pos","ValueX":1.5,"ValueY":-2.0}},)"
    R"("vector3Pool":{"rot":{"Key":"rot","ValueX":0.0,"ValueY":90.0,"ValueZ":0.1}}})";

// Appends the lowest byte first, so 0x01020304 becomes 04 03 02 01. Shifting keeps the result
// independent of the machine's own byte order.
void put_le32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// "SAVE", "DATA", CRC-32 of the payload, its length, the payload: built by hand.
std::string image_of(const std::string& payload, int32_t length_field, uint32_t crc_field) {
  // The parts before the payload take 4 + 4 + 4 + 4 = 16 bytes, which is why tests take the
  // payload with substr(16). Length and checksum are separate parameters so that a wrong header
  // can be put around a good payload.
  std::string out = "SAVE";
  out += "DATA";
  put_le32(out, crc_field);
  put_le32(out, static_cast<uint32_t>(length_field));
  out += payload;
  return out;
}
// For an empty payload the CRC-32 is 0, so a file of 16 bytes with zero length and zero checksum
// counts as intact.
uint32_t crc_of(const std::string& payload) {
  return static_cast<uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(payload.data()), static_cast<uInt>(payload.size())));
}
std::string image_of(const std::string& payload) {
  return image_of(payload, static_cast<int32_t>(payload.size()), crc_of(payload));
}

class PrefsTest : public vennixtest::VennixTest {
 protected:
  std::filesystem::path save_file() const { return files_dir() / "xplayerprefs.sav"; }
  // A failed ASSERT only leaves this helper; the calling test goes on. The backup copy is not
  // touched, so file and backup can be made to differ.
  void write_save_file(const std::string& bytes) {
    std::filesystem::create_directories(files_dir());
    ASSERT_TRUE(eng::write_file_atomically(save_file(), bytes));
  }
  std::string read_save_file() const { return eng::read_file(save_file()).value_or("<none>"); }
  std::string backup() {
    return engine.service<eng::Preferences>().get_string("xplayerprefs.sav_bkdata");
  }

  // A second launch over the same folders.
  std::unique_ptr<eng::Engine> relaunch() {
    // Nothing held in the first engine's memory carries over; the new one gets the same data
    // folder and the same settings. Capture starts before the first preferences call, and since
    // loading is lazy, the messages of the load are caught too.
    auto next = std::make_unique<eng::Engine>();
    next->log().set_enabled(true);
    next->log().set_echo(false);
    next->log().start_capture();
    next->service<eng::Paths>().set_data_dir(temp.path() / "data");
    platform::install(*next, side->settings());
    return next;
  }
  // Leaves a good file and a matching backup behind, the starting point of the damage and recovery
  // tests.
  void save_content_a() {
    XPlayerPrefs::SetInt(engine, "vx_ad_remove", 1);
    XPlayerPrefs::SetString(engine, "who", "A");
    XPlayerPrefs::Save(engine);
    ASSERT_TRUE(std::filesystem::exists(save_file()));
  }
  // Counts the line that Save logs. It also appears when Save finds the content equal to what was
  // last written and leaves the disk alone, so it is no proof of a write.
  int saved_lines() const { return engine.log().count("XPlayerPref Data saved."); }
};

TEST_F(PrefsTest, FreshInstallGivesTheDefaults) {
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "inst_interval", 60), 60);
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "vx_ad_remove"), 0);
  EXPECT_EQ(XPlayerPrefs::GetFloat(engine, "f"), 0);
  EXPECT_EQ(XPlayerPrefs::GetString(engine, "s"), "");
  EXPECT_EQ(XPlayerPrefs::GetVector2(engine, "v", 1, 2), (eng::Vec2{1, 2}));
  EXPECT_EQ(XPlayerPrefs::GetVector3(engine, "v"), (eng::Vec3{}));
  EXPECT_FALSE(XPlayerPrefs::HasKey(engine, "vx_ad_remove"));
  // This flag of the model is not the same as XPlayerPrefs::isLoaded. It is false here and after a
  // normal load, and true after a recovery from the backup or an unreadable payload.
  EXPECT_FALSE(XPlayerPrefs::saveModel(engine).IsLoaded());
  // The lazy load made the persistent listener.
  EXPECT_NE(engine.find("[Singleton]XPlayerPrefsAppListener"), nullptr);
}

TEST_F(PrefsTest, GoldenFileIsReadAndWrittenByteForByte) {
  const std::string golden = image_of(kGoldenPayload);
  write_save_file(golden);
  // The very first operation loads the file.
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "vx_ad_remove"), 1);
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "appstart_times"), 3);
  EXPECT_EQ(XPlayerPrefs::GetFloat(engine, "Volume"), 0.75f);
  EXPECT_TRUE(XPlayerPrefs::saveModel(engine).GetBool("tutorial", false));
  EXPECT_EQ(XPlayerPrefs::GetString(engine, "NAME"), "キャンプ");
  EXPECT_EQ(XPlayerPrefs::GetVector2(engine, "pos"), (eng::Vec2{1.5f, -2.0f}));
  EXPECT_EQ(XPlayerPrefs::GetVector3(engine, "rot"), (eng::Vec3{0, 90, 0.1f}));

  // With the file removed, the bytes compared below can only come from this Save.
  std::filesystem::remove(save_file());
  XPlayerPrefs::Save(engine);  // a load always leaves the store to be written once
  // Equal bytes also mean that the float 0.1f is written as 0.1, not as its longer double value
  // 0.10000000149.
  EXPECT_EQ(read_save_file(), golden);
  EXPECT_EQ(backup(), eng::base64_encode(golden));
  EXPECT_EQ(XPlayerPrefs::saveModel(engine).ChunkData(), golden);
}

TEST_F(PrefsTest, KeysIgnoreLetterCaseAndKeepTheirFirstSpelling) {
  XPlayerPrefs::SetInt(engine, "AppStart", 5);
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "APPSTART"), 5);
  XPlayerPrefs::SetInt(engine, "APPSTART", 6);
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "appstart"), 6);
  XPlayerPrefs::SetString(engine, "appstart", "six");
  XPlayerPrefs::Save(engine);
  std::string file = read_save_file();
  // Setting APPSTART changed the value from 5 to 6 but kept the spelling AppStart. The string
  // table is separate and keeps its own first spelling, appstart.
  EXPECT_NE(file.find(R"("intPool":{"AppStart":{"Key":"AppStart","Value":6}})"), std::string::npos);
  EXPECT_NE(file.find(R"("strPool":{"appstart":{"Key":"appstart","Value":"six"}})"),
            std::string::npos);
  // One key in two tables; deleting it empties both.
  XPlayerPrefs::DeleteKey(engine, "APPSTART");
  EXPECT_FALSE(XPlayerPrefs::HasKey(engine, "AppStart"));
  EXPECT_EQ(XPlayerPrefs::GetString(engine, "appstart", "gone"), "gone");
}

TEST_F(PrefsTest, VectorsLiveInTheirOwnTables) {
  XPlayerPrefs::SetVector2(engine, "v", 1, 2);
  // A vector stored with two components is not widened: the three-component table has no v yet, so
  // the default comes back.
  EXPECT_EQ(XPlayerPrefs::GetVector3(engine, "v"), (eng::Vec3{}));
  XPlayerPrefs::SetVector3(engine, "v", 1, 2, 3);
  EXPECT_EQ(XPlayerPrefs::GetVector3(engine, "v"), (eng::Vec3{1, 2, 3}));
  EXPECT_EQ(XPlayerPrefs::GetVector2(engine, "v"), (eng::Vec2{1, 2}));
}

TEST_F(PrefsTest, DamagedFileIsReplacedByTheBackup) {
  save_content_a();
  const std::string good = read_save_file();
  const std::string payload = good.substr(16);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Each case breaks one thing a load has to check before it trusts the payload. The length
  // 0x7FFFFFFF is the largest 32-bit signed value, so adding the header size to it in 32 bits
  // would overflow. 15 bytes is one short of a full header.
  std::vector<Case> cases = {
      {"checksum altered",
       image_of(payload, static_cast<int32_t>(payload.size()), crc_of(payload) ^ 1)},
      {"first text wrong", "SAVX" + good.substr(4)},
      {"second text wrong", good.substr(0, 4) + "DATO" + good.substr(8)},
      {"negative length", image_of(payload, -5, crc_of(payload))},
      {"length past the end",
       image_of(payload, static_cast<int32_t>(payload.size()) + 1, crc_of(payload))},
      {"huge length", image_of(payload, 0x7FFFFFFF, crc_of(payload))},
      {"cut short", good.substr(0, good.size() - 3)},
      {"15 bytes", good.substr(0, 15)},
      {"empty", ""},
  };
  for (auto& c : cases) {
    write_save_file(c.bytes);
    auto next = relaunch();
    EXPECT_EQ(XPlayerPrefs::GetString(*next, "who"), "A") << c.what;
    EXPECT_EQ(XPlayerPrefs::GetInt(*next, "vx_ad_remove"), 1) << c.what;
    EXPECT_TRUE(XPlayerPrefs::saveModel(*next).IsLoaded()) << c.what;
    // Recovery from the backup is silent. The line about saved data says XPlayerPref without the
    // final s, so it would not match here.
    EXPECT_FALSE(next->log().contains("XPlayerPrefs")) << c.what;
  }
}

// Only a damaged header or checksum leads to the backup. Here both are right, so the store stays
// empty although the backup still holds who = A, and an error line tells of it.
TEST_F(PrefsTest, IntactFileWithAnUnreadablePayloadLeavesTheStoreEmpty) {
  save_content_a();
  struct Case {
    const char* what;
    std::string payload;
  };
  std::vector<Case> cases = {
      {"16 bytes, zero length, checksum 0", ""},
      {"not JSON", "{not json"},
      {"a pool of the wrong type", R"({"intPool":[1]})"},
  };
  for (auto& c : cases) {
    write_save_file(image_of(c.payload));
    auto next = relaunch();
    EXPECT_FALSE(XPlayerPrefs::HasKey(*next, "who")) << c.what;
    EXPECT_TRUE(XPlayerPrefs::saveModel(*next).IsLoaded()) << c.what;
    bool error_logged = false;
    for (auto& line : next->log().captured()) error_logged |= line.level == eng::LogLevel::kError;
    EXPECT_TRUE(error_logged) << c.what;
  }
}

TEST_F(PrefsTest, DamagedFileWithADamagedBackupLeavesTheStoreEmpty) {
  save_content_a();
  write_save_file("SAVEDATA garbage that fails its checksum");
  // The copies fail at different stages: not Base64, too short for a header, and the right texts
  // followed by a length of 0x01010101 = 16843009 with only 4 bytes of payload.
  for (std::string copy : {std::string("!!not base64!!"), eng::base64_encode(std::string("short")),
                           eng::base64_encode("SAVEDATA" + std::string(12, '\x01'))}) {
    auto next = relaunch();
    // The copy has to be in place before the first preferences call, because that call does the
    // loading.
    next->service<eng::Preferences>().set_string("xplayerprefs.sav_bkdata", copy);
    EXPECT_FALSE(XPlayerPrefs::HasKey(*next, "who")) << copy;
  }
}

// Two checks stand before a write. Without a setter call since the last save, Save does nothing
// and logs nothing. After a setter call it compares the content, and equal content logs the line
// but is not written, even if the file has vanished. Hence the counts 1, 1, 2, 3.
TEST_F(PrefsTest, UnchangedContentIsNotWrittenAgain) {
  save_content_a();
  EXPECT_EQ(saved_lines(), 1);
  std::filesystem::remove(save_file());
  XPlayerPrefs::Save(engine);  // nothing changed: no write, no line
  EXPECT_FALSE(std::filesystem::exists(save_file()));
  EXPECT_EQ(saved_lines(), 1);
  XPlayerPrefs::SetInt(engine, "vx_ad_remove", 1);  // the value it already has
  XPlayerPrefs::Save(engine);
  EXPECT_FALSE(std::filesystem::exists(save_file()));
  EXPECT_EQ(saved_lines(), 2);
  XPlayerPrefs::SetInt(engine, "vx_ad_remove", 0);
  XPlayerPrefs::Save(engine);
  EXPECT_TRUE(std::filesystem::exists(save_file()));
  EXPECT_EQ(saved_lines(), 3);
}

TEST_F(PrefsTest, AKillBetweenTheTemporaryFileAndTheRenameLeavesThePreviousFile) {
  save_content_a();
  const std::string before = read_save_file();
  // The child works on a copy of this process's memory, so its change to B never shows up in the
  // parent's store; only the files are shared.
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    XPlayerPrefs::SetString(engine, "who", "B");
    // SIGKILL cannot be caught, so the child ends with the temporary file complete and the rename
    // not done, and no clean-up code runs.
    XPlayerPrefs::saveModel(engine).set_before_rename_hook([] { raise(SIGKILL); });
    XPlayerPrefs::Save(engine);
    // If the hook did not fire, _exit would end the child without running the rest of the test
    // program a second time, and the WIFSIGNALED check would fail in the parent.
    _exit(0);  // not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  EXPECT_TRUE(std::filesystem::exists(save_file().string() + ".tmp"));
  EXPECT_EQ(read_save_file(), before);
  auto next = relaunch();
  EXPECT_EQ(XPlayerPrefs::GetString(*next, "who"), "A");
  // False means that the file itself was read: a recovery from the backup would have set it. The
  // leftover temporary file does not disturb the load.
  EXPECT_FALSE(XPlayerPrefs::saveModel(*next).IsLoaded());
}

TEST_F(PrefsTest, AFailedWriteKeepsTheStoreChangedAndTheNextSaveRetries) {
  save_content_a();
  XPlayerPrefs::SetString(engine, "who", "B");
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directories(save_file().string() + ".tmp");
  XPlayerPrefs::Save(engine);
  // The changed mark goes away only after a successful write. If it were cleared earlier, the next
  // Save would skip the write and B would be lost.
  EXPECT_TRUE(XPlayerPrefs::saveModel(engine).IsChanged());
  EXPECT_TRUE(logged("XPlayerPrefs: cannot open"));
  EXPECT_EQ(saved_lines(), 1);
  std::filesystem::remove(save_file().string() + ".tmp");
  XPlayerPrefs::Save(engine);
  EXPECT_FALSE(XPlayerPrefs::saveModel(engine).IsChanged());
  EXPECT_EQ(saved_lines(), 2);
  auto next = relaunch();
  EXPECT_EQ(XPlayerPrefs::GetString(*next, "who"), "B");
}

TEST_F(PrefsTest, DeleteAllWritesSixEmptyPools) {
  save_content_a();
  XPlayerPrefs::DeleteAll(engine);
  // There is no Save in between: DeleteAll writes the file itself.
  EXPECT_EQ(read_save_file().substr(16),
            R"({"IsLoaded":false,"boolPool":{},"floatPool":{},"intPool":{},"strPool":{},)"
            R"("vector2Pool":{},"vector3Pool":{}})");
}

// JSON has no form for NaN or infinity, and its strings must be valid UTF-8. Such values are
// refused when set, so they cannot spoil the file later, and a refused key does not come into
// being.
TEST_F(PrefsTest, SettersRefuseWhatTheFileCannotHold) {
  EXPECT_FALSE(XPlayerPrefs::TrySetFloat(engine, "f", std::nanf("")));
  EXPECT_FALSE(XPlayerPrefs::TrySetVector3(engine, "v", 1, INFINITY, 0));
  EXPECT_FALSE(XPlayerPrefs::TrySetString(engine, "s", "\xFF"));
  EXPECT_TRUE(logged("XPlayerPrefs: a float value must be finite"));
  EXPECT_FALSE(XPlayerPrefs::HasKey(engine, "f"));
  EXPECT_TRUE(XPlayerPrefs::TrySetFloat(engine, "f", 0.1f));
  XPlayerPrefs::Save(engine);
  auto next = relaunch();
  EXPECT_EQ(XPlayerPrefs::GetFloat(*next, "f"), 0.1f);
}

TEST_F(PrefsTest, AMissingFilesFolderReachesTheCallerAndTheNextOperationTriesAgain) {
  side->fail("getFilesDir");
  EXPECT_THROW(XPlayerPrefs::GetInt(engine, "a"), eng::BridgeError);
  // A load that throws must leave the store marked as not loaded; otherwise the next operation
  // would work on an empty store and never read the file.
  EXPECT_FALSE(XPlayerPrefs::isLoaded(engine));
  side->clear_failures();
  EXPECT_EQ(XPlayerPrefs::GetInt(engine, "a", 4), 4);
  EXPECT_TRUE(XPlayerPrefs::isLoaded(engine));
  EXPECT_EQ(XPlayerPrefs::GetSavePath(engine),
            (std::filesystem::canonical(files_dir()) / "xplayerprefs.sav").string());
}

// The rule is that losing focus saves only while the application is paused, and quitting saves in
// any case. The cases run on the pause and focus state left by the one before, so their order
// matters.
TEST_F(PrefsTest, SavedWhenFocusIsLostWhilePausedAndOnQuit) {
  XPlayerPrefs::Init(engine);
  frame();  // the listener's first frame
  struct Case {
    const char* what;
    std::function<void()> notices;
    bool saves;
  };
  std::vector<Case> cases = {
      {"to the background (pause, then focus lost)", [&] { engine.enter_background(); }, true},
      {"back (focus, then resume)", [&] { engine.enter_foreground(); }, false},
      {"focus lost before the pause",
       [&] {
         engine.post_focus(false);
         engine.post_pause(true);
       },
       false},
      {"focus lost while paused",
       [&] {
         engine.post_focus(true);
         engine.post_focus(false);
       },
       true},
      {"resumed, focus changes",
       [&] {
         engine.post_pause(false);
         engine.post_focus(true);
         engine.post_focus(false);
       },
       false},
      {"quit", [&] { engine.quit(); }, true},
  };
  int value = 0;
  for (auto& c : cases) {
    // A new value each time gives Save something to write; unchanged content would leave no file,
    // and the check below could not tell that from a missing save.
    XPlayerPrefs::SetInt(engine, "counter", ++value);
    std::filesystem::remove(save_file());
    c.notices();
    frame();
    EXPECT_EQ(std::filesystem::exists(save_file()), c.saves) << c.what;
    if (c.saves) {
      // Loading in a new engine shows that the value reached the disk. After a case without a
      // save, the next saving case writes the latest counter.
      EXPECT_EQ(XPlayerPrefs::saveModel(*relaunch()).GetInt("counter", 0), value) << c.what;
    }
  }
}

// An intact file with one entry that does not hold its type: that entry is dropped with an
// error line, the rest of the store is kept, and the next save and load keep it too.
TEST_F(PrefsTest, DamagedEntriesAreDroppedOneByOne) {
  struct Case {
    const char* pool;
    const char* entry;
  };
  // The numbers sit just outside or far beyond their type: a float ends near 3.4e38, a 32-bit
  // integer at 2147483647 and -2147483648, and 1e400 exceeds even a double. The others have a
  // wrong JSON type, a missing value, a key that is not text, or no object at all. Nothing is
  // converted, so "0.5" is no float and 1 is no bool.
  const Case cases[] = {
      {"floatPool", R"({"Key":"bad","Value":1e39})"},
      {"floatPool", R"({"Key":"bad","Value":-1e39})"},
      {"floatPool", R"({"Key":"bad","Value":1e400})"},
      {"floatPool", R"({"Key":"bad","Value":"0.5"})"},
      {"floatPool", R"({"Key":"bad","Value":null})"},
      {"floatPool", R"({"Key":"bad"})"},
      {"vector2Pool", R"({"Key":"bad","ValueX":1,"ValueY":3.5e38})"},
      {"vector3Pool", R"({"Key":"bad","ValueX":1,"ValueY":2,"ValueZ":null})"},
      {"intPool", R"({"Key":"bad","Value":2147483648})"},
      {"intPool", R"({"Key":"bad","Value":-2147483649})"},
      {"intPool", R"({"Key":"bad","Value":1e30})"},
      {"intPool", R"({"Key":"bad","Value":"1"})"},
      {"boolPool", R"({"Key":"bad","Value":1})"},
      {"strPool", R"({"Key":"bad","Value":5})"},
      {"strPool", R"({"Key":7,"Value":"x"})"},
      {"boolPool", R"(true)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pool) + " " + c.entry);
    std::map<std::string, std::string> pools = {
        {"intPool", R"("vx_ad_remove":{"Key":"vx_ad_remove","Value":1})"},
        {"strPool", R"("who":{"Key":"who","Value":"A"})"}};
    // The index creates an empty pool for a name not in the map, such as floatPool, hence the test
    // for a comma in the next line. The bad entry goes first, so that dropping it must not stop
    // the reading of the good one behind it.
    std::string& pool = pools[c.pool];
    pool = std::string("\"bad\":") + c.entry + (pool.empty() ? "" : "," + pool);
    std::string payload;
    for (auto& [name, members] : pools) {
      // The first pool opens the object and the later ones follow a comma:
      // {"floatPool":{...},"intPool":{...},"strPool":{...}}. Pools that are left out count as
      // empty when loaded.
      payload += (payload.empty() ? "{\"" : ",\"") + name + "\":{" + members + "}";
    }
    payload += "}";
    // Length and checksum fit the payload, so the load does not turn to the backup and has to deal
    // with the entry itself.
    write_save_file(image_of(payload));
    auto next = relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt(*next, "vx_ad_remove"), 1);
    EXPECT_EQ(XPlayerPrefs::GetString(*next, "who"), "A");
    EXPECT_FALSE(XPlayerPrefs::HasKey(*next, "bad"));
    EXPECT_TRUE(next->log().contains(std::string("XPlayerPrefs: ") + c.pool +
                                     ".bad is not an entry of its type within range; dropped"));
    XPlayerPrefs::SetInt(*next, "APPSTART_TIMES", 2);
    XPlayerPrefs::Save(*next);
    // A number that is not finite would be written as null by the JSON library, so the absence of
    // null shows that no such value was kept from the damaged entry.
    EXPECT_EQ(read_save_file().find("null"), std::string::npos);
    auto after = relaunch();
    EXPECT_EQ(XPlayerPrefs::GetInt(*after, "vx_ad_remove"), 1);
    EXPECT_EQ(XPlayerPrefs::GetInt(*after, "APPSTART_TIMES"), 2);
  }
}

}  // namespace
