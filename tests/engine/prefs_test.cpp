// The preferences store: typed values with defaults, the file round trip, a crash during a save,
// and damaged or missing files.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "engine/assets/atomic_file.h"
#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "tests/support/engine_fixture.h"

namespace {

// Thrown from the hook inside save. Having a type of its own, it cannot be mistaken for an error
// raised by the store.
struct SimulatedCrash {};

// Plays several runs of the program in one test. Engines made by run() share nothing but the
// folder, so what a later one reads must have come from the file.
class PrefsTest : public ::testing::Test {
 protected:
  // A fresh engine (a new run) on the same data folder.
  std::unique_ptr<eng::Engine> run() {
    auto engine = std::make_unique<eng::Engine>();
    engine->log().set_echo(false);
    // Captured so that tests can search the messages with contains.
    engine->log().start_capture();
    // Set before a test asks for Preferences, so the store works in the temporary folder and not
    // in the user's.
    engine->service<eng::Paths>().set_data_dir(temp.path());
    return engine;
  }
  std::filesystem::path file() const { return temp.path() / eng::Preferences::kFileName; }

  // GoogleTest makes a new fixture for each test, so files do not pass from one test to another.
  testsupport::TempDir temp;
};

TEST_F(PrefsTest, TypedValuesWithDefaults) {
  auto engine = run();
  auto& prefs = engine->service<eng::Preferences>();
  EXPECT_EQ(prefs.get_string("CREATETABLE", "NO"), "NO");
  EXPECT_EQ(prefs.get_int("THUTORIAL_SYOKAI", 9), 9);
  EXPECT_FLOAT_EQ(prefs.get_float("PAUSE_LIMIT_SECOUND", 10.0f), 10.0f);
  // Asking with a default does not store that default.
  EXPECT_FALSE(prefs.has_key("CREATETABLE"));

  prefs.set_string("CREATETABLE", "YES");
  prefs.set_int("THUTORIAL_SYOKAI", 1);
  prefs.set_float("PAUSE_LIMIT_SECOUND", 2.5f);
  EXPECT_EQ(prefs.get_string("CREATETABLE"), "YES");
  EXPECT_EQ(prefs.get_int("THUTORIAL_SYOKAI"), 1);
  EXPECT_FLOAT_EQ(prefs.get_float("PAUSE_LIMIT_SECOUND"), 2.5f);
  // A key read as another kind gives the default.
  EXPECT_EQ(prefs.get_int("CREATETABLE", 7), 7);
  EXPECT_EQ(prefs.get_string("THUTORIAL_SYOKAI", "x"), "x");
  EXPECT_EQ(prefs.text_of("PAUSE_LIMIT_SECOUND"), "2.5");

  // Setting another kind replaces the value.
  prefs.set_int("CREATETABLE", 3);
  // The text is gone, not kept beside the number: a key holds one kind at a time.
  EXPECT_EQ(prefs.get_string("CREATETABLE", "gone"), "gone");
  prefs.delete_key("CREATETABLE");
  EXPECT_FALSE(prefs.has_key("CREATETABLE"));
  prefs.delete_all();
  EXPECT_FALSE(prefs.has_key("THUTORIAL_SYOKAI"));
}

TEST_F(PrefsTest, SavedValuesComeBackInTheNextRun) {
  {
    auto engine = run();
    auto& prefs = engine->service<eng::Preferences>();
    prefs.set_string("MUTESETTING", "OFF");
    // Characters beyond ASCII, a line break and quotes have to survive being written to the file
    // and read back.
    prefs.set_string("text", "脱出ゲーム\n\"quoted\"");
    prefs.set_int("MENU_LIMIT_COUNT", -3);
    prefs.set_float("MENU_LIMIT_SECOUND", 10.25f);
    EXPECT_TRUE(prefs.dirty());
    ASSERT_TRUE(prefs.save());
    EXPECT_FALSE(prefs.dirty());
  }
  auto engine = run();
  auto& prefs = engine->service<eng::Preferences>();
  EXPECT_EQ(prefs.get_string("MUTESETTING"), "OFF");
  EXPECT_EQ(prefs.get_string("text"), "脱出ゲーム\n\"quoted\"");
  EXPECT_EQ(prefs.get_int("MENU_LIMIT_COUNT"), -3);
  EXPECT_FLOAT_EQ(prefs.get_float("MENU_LIMIT_SECOUND"), 10.25f);
  // Loading is not a change: a store that has just been read has nothing to save.
  EXPECT_FALSE(prefs.dirty());
}

TEST_F(PrefsTest, CrashBetweenTemporaryFileAndRenameKeepsThePreviousFile) {
  {
    auto engine = run();
    auto& prefs = engine->service<eng::Preferences>();
    prefs.set_string("CREATETABLE", "NO");
    ASSERT_TRUE(prefs.save());
    prefs.set_string("CREATETABLE", "YES");
    // The hook runs once the temporary file is written and before it takes the real file's name.
    // Throwing there leaves the disk as a crash at that moment would.
    prefs.set_before_rename_hook([] { throw SimulatedCrash{}; });
    EXPECT_THROW(prefs.save(), SimulatedCrash);
  }
  // The new content reached the temporary file only.
  std::filesystem::path temp_file = file();
  temp_file += ".tmp";
  EXPECT_TRUE(std::filesystem::exists(temp_file));

  auto engine = run();
  auto& prefs = engine->service<eng::Preferences>();
  // The first save's value: the second never replaced the real file.
  EXPECT_EQ(prefs.get_string("CREATETABLE"), "NO");
  // A leftover temporary file does not stand in the way of the next save.
  prefs.set_string("CREATETABLE", "YES");
  ASSERT_TRUE(prefs.save());
  // The engine made here is a temporary. It lives to the end of the whole expression, long enough
  // for the comparison.
  EXPECT_EQ(run()->service<eng::Preferences>().get_string("CREATETABLE"), "YES");
}

TEST_F(PrefsTest, DamagedOrMissingFileStartsEmptyAndLogs) {
  // In order: JSON cut off midway, no JSON, a list at the top, another format number, values as a
  // list, and an empty file.
  const char* damaged[] = {"{\"format\": 1, \"values\": {\"A\": {\"string\": ",
                           "not json at all",
                           "[]",
                           "{\"format\": 2, \"values\": {}}",
                           "{\"format\": 1, \"values\": [{\"A\": {\"int\": 1}}]}",
                           ""};
  for (const char* text : damaged) {
    ASSERT_TRUE(eng::write_file_atomically(file(), text));
    auto engine = run();
    auto& prefs = engine->service<eng::Preferences>();
    EXPECT_FALSE(prefs.has_key("A")) << text;
    EXPECT_TRUE(engine->log().contains("is unreadable")) << text;
    prefs.set_int("A", 1);
    EXPECT_TRUE(prefs.save()) << text;  // the damaged file is replaced
    EXPECT_EQ(run()->service<eng::Preferences>().get_int("A"), 1) << text;
  }
  std::filesystem::remove(file());
  auto engine = run();
  EXPECT_FALSE(engine->service<eng::Preferences>().has_key("A"));
  // A missing file gets a message of its own, unlike a damaged one.
  EXPECT_TRUE(engine->log().contains("preferences: no file"));
}

TEST_F(PrefsTest, FileLivesInTheDataFolderSetForTheRun) {
  auto engine = run();
  EXPECT_EQ(engine->service<eng::Preferences>().file(), file());
  // Nothing was set, yet save still creates the file.
  ASSERT_TRUE(engine->service<eng::Preferences>().save());
  EXPECT_TRUE(std::filesystem::exists(file()));
}

TEST(PathsTest, DataFolderFollowsXdg) {
  const char* old_xdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned. Afterwards old_xdg
  // serves only to tell whether the variable was set.
  std::string saved = old_xdg ? old_xdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
  EXPECT_EQ(eng::Paths::default_data_dir(), std::filesystem::path("/tmp/xdg-here/tivu"));
  unsetenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (home) {
    EXPECT_EQ(eng::Paths::default_data_dir(), std::filesystem::path(home) / ".local/share/tivu");
  }
  // The environment belongs to the whole process, so later tests would see the change. If the
  // variable was unset at the start, the unsetenv above has already restored that.
  if (old_xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(PathsTest, TestRunsGetAFreshDataFolder) {
  if (!std::getenv("TIVU_TEST")) GTEST_SKIP() << "CTest sets TIVU_TEST";
  // Declared outside the block because the folder is checked again after the engine is destroyed,
  // by which time it must be gone.
  std::filesystem::path dir;
  {
    eng::Engine engine;
    dir = engine.service<eng::Paths>().data_dir();
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_NE(dir, eng::Paths::default_data_dir());
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

}  // namespace

namespace {

// A stored entry that does not fit its kind costs only itself; the other keys stay, and the
// next save writes them back without the damaged one (and never a null).
TEST_F(PrefsTest, DamagedEntriesAreDroppedOneByOne) {
  struct Case {
    // Raw JSON, placed in the file as the value of "BAD".
    const char* entry;
  };
  // Covers floats beyond the float range (about 3.4e38) and beyond double, whole numbers one past
  // either 32-bit limit, such as 2147483648, a fraction given as an int, values of the wrong type,
  // an unknown kind, two kinds at once, and a bare text without a kind.
  const Case cases[] = {
      {R"({"float": 1e39})"},
      {R"({"float": -1e39})"},
      {R"({"float": 1e400})"},
      {R"({"float": "0.5"})"},
      {R"({"float": null})"},
      {R"({"int": 2147483648})"},
      {R"({"int": -2147483649})"},
      {R"({"int": 1e30})"},
      {R"({"int": 1.5})"},
      {R"({"int": 18446744073709551615})"},
      {R"({"string": 5})"},
      {R"({"bool": true})"},
      {R"({"int": 1, "string": "x"})"},
      {R"("YES")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // Sound entries follow the bad one, so reading has to go on past it. F lies just below the
    // largest float and must not be dropped along with the oversized ones.
    const std::string text = std::string(R"({"format": 1, "values": {"BAD": )") + c.entry +
                             R"(, "CREATETABLE": {"string": "YES"}, "N": {"int": -7},)" +
                             R"( "F": {"float": 3.4028234e38}}})";
    ASSERT_TRUE(eng::write_file_atomically(file(), text));
    auto engine = run();
    auto& prefs = engine->service<eng::Preferences>();
    EXPECT_FALSE(prefs.has_key("BAD"));
    EXPECT_EQ(prefs.get_string("CREATETABLE"), "YES");
    EXPECT_EQ(prefs.get_int("N"), -7);
    EXPECT_FLOAT_EQ(prefs.get_float("F"), 3.4028234e38f);
    EXPECT_TRUE(
        engine->log().contains("entry \"BAD\" is not a string, an int or a finite float; dropped"));
    // That message is for a file rejected as a whole.
    EXPECT_FALSE(engine->log().contains("is unreadable"));
    prefs.set_int("N", 8);
    ASSERT_TRUE(prefs.save());
    EXPECT_EQ(eng::read_file(file())->find("null"), std::string::npos);
    auto next = run();
    EXPECT_EQ(next->service<eng::Preferences>().get_string("CREATETABLE"), "YES");
    EXPECT_EQ(next->service<eng::Preferences>().get_int("N"), 8);
  }
}

TEST_F(PrefsTest, FloatsThatAreNotFiniteAreRefused) {
  auto engine = run();
  auto& prefs = engine->service<eng::Preferences>();
  prefs.set_float("F", 0.5f);
  for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    // A refused value returns false and leaves the earlier 0.5 in place.
    EXPECT_FALSE(prefs.set_float("F", v));
    EXPECT_FLOAT_EQ(prefs.get_float("F"), 0.5f);
  }
  EXPECT_TRUE(engine->log().contains("cannot hold a float that is not finite"));
  // The largest finite float is still accepted, and must come back from the file without
  // overflowing.
  EXPECT_TRUE(prefs.set_float("F", std::numeric_limits<float>::max()));
  ASSERT_TRUE(prefs.save());
  EXPECT_FLOAT_EQ(run()->service<eng::Preferences>().get_float("F"),
                  std::numeric_limits<float>::max());
}

}  // namespace
