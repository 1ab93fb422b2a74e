// The kit store: file creation and recovery, key rules, typed lists, deletes and reloads.
#include <sys/stat.h>

#include <limits>
#include <map>
#include <stdexcept>

#include "antiaddiction/utils/shared_preferences.h"
#include "antiaddiction/utils/shared_preferences_quit_listener.h"
#include "tests/antiaddiction/store_test_support.h"

namespace game::store_test {
namespace {

namespace fs = std::filesystem;
using Prefs = SharedPreferences;

TEST_F(StoreTest, FirstUseCreatesAnEmptyScrambledStoreReadableOnlyByTheOwner) {
  // A read alone is enough to create the file.
  EXPECT_EQ(Prefs::GetString(engine, "aak.userToken", "none"), "none");
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_FALSE(fs::exists(temp_file()));
  EXPECT_EQ(stored_json(), kEmptyStore);
  // The raw bytes must differ from the JSON, or the check above would also hold for a store that
  // was not scrambled.
  EXPECT_NE(eng::read_file(file()).value(), kEmptyStore);
  struct stat info {};
  ASSERT_EQ(::stat(file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(StoreTest, OnlyTheTemporaryFileBecomesTheStore) {
  // Stands for a save that ended with only the temporary file on disk: its content is taken over
  // and the temporary name disappears.
  write_scrambled(temp_file(), R"({"StringData":[{"Key":"aak.userToken","Value":"T1"}]})");
  EXPECT_EQ(Prefs::GetString(engine, "aak.userToken"), "T1");
  EXPECT_TRUE(fs::exists(file()));
  EXPECT_FALSE(Prefs::DoesTempSaveFileExist(engine));
}

TEST_F(StoreTest, UnreadableFilesStartAnEmptyStoreAndLogWhy) {
  const std::string prefix = "SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : ";
  struct Case {
    const char* name;
    std::string bytes;
    // Whether the reader's own message follows the prefix in the log; for an empty file the prefix
    // stands alone.
    bool reader_message;
  };
  const Case cases[] = {
      {"plain unscrambled JSON", R"({"StringData":[{"Key":"k","Value":"v"}]})", true},
      {"empty file", "", false},
      {"a list of the wrong type",
       DataScrambler::Scramble(R"({"IntData":{"Key":"k","Value":1}})", codeword()), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a new engine, so that the store is read from the file and not from data
    // loaded in an earlier round.
    eng::Engine fresh;
    use_folder(fresh);
    fresh.log().start_capture();
    ASSERT_TRUE(eng::write_file_atomically(file(), c.bytes));
    EXPECT_EQ(Prefs::GetString(fresh, "k", "default"), "default");
    auto lines = fresh.log().captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, eng::LogLevel::kError);
    EXPECT_TRUE(lines[0].text.starts_with(prefix));
    EXPECT_EQ(lines[0].text.size() > prefix.size(), c.reader_message) << lines[0].text;
    // The JSON library's parse errors quote the input after "last read", which would put stored
    // content into the log.
    EXPECT_EQ(lines[0].text.find("last read"), std::string::npos);
    // The unreadable file is replaced on disk at this first access, so its content is gone
    // afterwards.
    EXPECT_EQ(stored_json(), kEmptyStore);
  }
}

TEST_F(StoreTest, ReadsIgnoreCaseWhileSetsAndFindsMatchExactly) {
  Prefs::SetString(engine, "a", "1");
  Prefs::SetString(engine, "A", "2");
  // The read ignores case and takes the first match in the list, which is "a" because it was set
  // first.
  EXPECT_EQ(Prefs::GetString(engine, "A", "x"), "1");
  EXPECT_TRUE(Prefs::HasKey(engine, "A"));
  EXPECT_FALSE(Prefs::HasKey(engine, "b"));
  // The set looks for the exact key and so changes the second item, leaving "a" alone.
  Prefs::SetString(engine, "A", "3");
  EXPECT_EQ(stored_json(), R"({"StringData":[{"Key":"a","Value":"1"},{"Key":"A","Value":"3"}],)"
                           R"("IntData":[],"FloatData":[],"BoolData":[]})");
}

TEST_F(StoreTest, TypedListsAreSeparateAndSurviveAReload) {
  Prefs::SetInt(engine, "n", 5);
  Prefs::SetFloat(engine, "f", 0.25f);
  Prefs::SetBool(engine, "b", true);
  Prefs::SetString(engine, "名前", "値/\"x\"");
  // The key exists only in the integer list, so the string read falls back to the default.
  EXPECT_EQ(Prefs::GetString(engine, "n", "x"), "x");
  EXPECT_FALSE(Prefs::HasKeyForString(engine, "n"));
  EXPECT_TRUE(Prefs::HasKeyForInt(engine, "n"));

  // A second engine on the same folder has nothing in memory, so these values prove that each set
  // was saved without a separate call.
  eng::Engine reloaded;
  use_folder(reloaded);
  EXPECT_EQ(Prefs::GetInt(reloaded, "N"), 5);
  EXPECT_FLOAT_EQ(Prefs::GetFloat(reloaded, "f"), 0.25f);
  EXPECT_TRUE(Prefs::GetBool(reloaded, "b"));
  EXPECT_EQ(Prefs::GetString(reloaded, "名前"), "値/\"x\"");
  // The expected order is neither that of the sets above nor that of the lists in the file, where
  // integers follow strings.
  EXPECT_EQ(Prefs::Keys(reloaded), (std::vector<std::string>{"名前", "b", "f", "n"}));
}

TEST_F(StoreTest, DeletesRemoveFromTheirListsAndSave) {
  Prefs::SetString(engine, "k", "text");
  Prefs::SetInt(engine, "k", 1);
  Prefs::SetBool(engine, "k", true);
  Prefs::SetInt(engine, "other", 2);
  // Deleting by type touches one list; the integer and the boolean under the same key remain.
  Prefs::DeleteString(engine, "k");
  EXPECT_FALSE(Prefs::HasKeyForString(engine, "k"));
  EXPECT_TRUE(Prefs::HasKeyForInt(engine, "k"));
  Prefs::DeleteKey(engine, "K");  // exact match only
  EXPECT_TRUE(Prefs::HasKey(engine, "k"));
  // Deleting by key removes the item from all the lists that hold it, here the integer and the
  // boolean.
  Prefs::DeleteKey(engine, "k");
  EXPECT_FALSE(Prefs::HasKey(engine, "k"));
  EXPECT_EQ(
      stored_json(),
      R"({"StringData":[],"IntData":[{"Key":"other","Value":2}],"FloatData":[],"BoolData":[]})");

  Prefs::DeleteAll(engine);
  EXPECT_TRUE(Prefs::Keys(engine).empty());
  EXPECT_EQ(stored_json(), kEmptyStore);
}

TEST_F(StoreTest, OverwriteReplacesTheFileAndTheNextAccessReadsIt) {
  Prefs::SetString(engine, "old", "1");
  Prefs::OverwriteLocalSaveFile(engine, R"({"StringData":[{"Key":"new","Value":"2"}]})");
  // Returns the file's bytes as they are stored, that is scrambled, in spite of the name.
  EXPECT_EQ(Prefs::GetSaveFileAsJson(engine), eng::read_file(file()).value());
  EXPECT_EQ(Prefs::GetString(engine, "new"), "2");
  // The new content replaces the old and is not merged with it.
  EXPECT_FALSE(Prefs::HasKey(engine, "old"));
}

TEST_F(StoreTest, AFileWrittenWithAnotherCodewordIsUnreadable) {
  Prefs::SetString(engine, "aak.userToken", "T");
  eng::Engine other;
  use_folder(other);
  other.log().start_capture();
  // The codeword must be set before the first access, since that access reads the file. A wrong
  // word looks like a damaged file, and the store starts empty.
  other.service<StoreSettings>().set_codeword("0123456789ABCDEF0123456789ABCDEF");
  EXPECT_EQ(Prefs::GetString(other, "aak.userToken"), "");
  EXPECT_TRUE(other.log().contains("SAVE FILE IN WRONG FORMAT"));
}

TEST_F(StoreTest, CodewordSettingTakesOnly32UpperCaseHexDigits) {
  StoreSettings& settings = engine.service<StoreSettings>();
  EXPECT_EQ(settings.codeword(), StoreSettings::kDefaultCodeword);
  // The cases are an empty word, lower-case digits, only 16 digits, and a G in the last place.
  for (const char* bad : {"", "0123456789abcdef0123456789abcdef", "0123456789ABCDEF",
                          "0123456789ABCDEF0123456789ABCDEG"}) {
    EXPECT_THROW(settings.set_codeword(bad), std::invalid_argument) << bad;
  }
  // A refused word leaves the previous one in force.
  EXPECT_EQ(settings.codeword(), StoreSettings::kDefaultCodeword);
}

TEST_F(StoreTest, QuitListenerKeepsOneInstanceAndSavesOnFocusChanges) {
  auto& first = engine.create_object("Saver");
  first.add_component<SharedPreferencesQuitListener>();
  auto& second = engine.create_object("Saver2");
  second.add_component<SharedPreferencesQuitListener>();
  // The duplicate's object is gone after a frame, while the one created first stays.
  frame();
  EXPECT_TRUE(engine.find("Saver"));
  EXPECT_FALSE(engine.find("Saver2"));

  Prefs::SetString(engine, "k", "v");
  for (bool focused : {false, true}) {
    // With the file removed, its return can only come from the save on the focus change. Both
    // losing and gaining focus are tried.
    fs::remove(file());
    // The focus change is posted, so a frame has to run before its effect can be checked.
    engine.post_focus(focused);
    frame();
    ASSERT_TRUE(fs::exists(file())) << focused;
    EXPECT_NE(stored_json().find(R"({"Key":"k","Value":"v"})"), std::string::npos);
  }
}

// An item that does not hold its list's type, or a number beyond its range, is left out on its
// own with an error line; the last token and every other item stay, in the file too.
TEST_F(StoreTest, DamagedItemsAreDroppedOneByOne) {
  struct Case {
    const char* list;
    const char* item;
  };
  // The numbers sit just past what fits: 1e39 is above the largest float, about 3.4e38, 1e400 is
  // beyond a double as well, and 2147483648 is one more than the largest int. A fraction is
  // refused for an integer, not rounded.
  const Case cases[] = {
      {"FloatData", R"({"Key":"bad","Value":1e39})"},
      {"FloatData", R"({"Key":"bad","Value":1e400})"},
      {"FloatData", R"({"Key":"bad","Value":"1"})"},
      {"FloatData", R"({"Key":"bad","Value":null})"},
      {"IntData", R"({"Key":"bad","Value":1e30})"},
      {"IntData", R"({"Key":"bad","Value":2.5})"},
      {"IntData", R"({"Key":"bad","Value":2147483648})"},
      {"IntData", R"({"Key":"bad","Value":"x"})"},
      {"BoolData", R"({"Key":"bad","Value":0})"},
      {"StringData", R"({"Key":"bad","Value":5})"},
      {"StringData", R"({"Key":5,"Value":"x"})"},
      {"StringData", R"({"Value":"x"})"},
      {"StringData", R"("bad")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.item);
    std::map<std::string, std::string> lists = {
        {"StringData", R"({"Key":"aak.userToken","Value":"T1"})"},
        {"IntData", R"({"Key":"n","Value":-5})"},
        {"FloatData", R"({"Key":"f","Value":0.5})"},
        {"BoolData", ""}};
    std::string& list = lists[c.list];
    // The bad item goes first, so the log must name item 0 and the good item behind it proves that
    // reading went on. For IntData and 2.5 the list holds "bad" with 2.5, then "n" with -5.
    list = std::string(c.item) + (list.empty() ? "" : "," + list);
    std::string json = "{";
    for (const char* name : {"StringData", "IntData", "FloatData", "BoolData"}) {
      // A size above 1 means that a list already follows the opening brace, so a comma is due.
      json += std::string(json.size() > 1 ? "," : "") + "\"" + name + "\":[" + lists[name] + "]";
    }
    json += "}";
    eng::Engine fresh;
    use_folder(fresh);
    fresh.log().start_capture();
    write_scrambled(file(), json);
    EXPECT_EQ(Prefs::GetString(fresh, "aak.userToken"), "T1");
    EXPECT_EQ(Prefs::GetInt(fresh, "n"), -5);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(fresh, "f"), 0.5f);
    EXPECT_FALSE(Prefs::HasKey(fresh, "bad"));
    EXPECT_TRUE(
        fresh.log().contains(std::string("SAVE FILE ENTRY REFUSED : ") + c.list +
                             " item 0 does not hold a key and a value of its type; dropped"));
    // One bad item must not take the path for an unreadable file, which would empty the whole
    // store.
    EXPECT_FALSE(fresh.log().contains("WRONG FORMAT"));
    // This set rewrites the file, so the checks below show that the dropped item is not saved
    // again and that the good ones are.
    Prefs::SetString(fresh, "aak.user.u1", "record");
    EXPECT_EQ(stored_json().find("null"), std::string::npos);
    eng::Engine again;
    use_folder(again);
    EXPECT_EQ(Prefs::GetString(again, "aak.userToken"), "T1");
    EXPECT_EQ(Prefs::GetString(again, "aak.user.u1"), "record");
  }
}

TEST_F(StoreTest, RealsThatAreNotFiniteAreRefused) {
  Prefs::SetFloat(engine, "f", 0.5f);
  for (float v :
       {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    // The JSON library writes infinity and NaN as null, which the store would drop as a damaged
    // item on the next load. The refusal comes before the change, so the earlier 0.5 stays.
    EXPECT_THROW(Prefs::SetFloat(engine, "f", v), std::invalid_argument);
  }
  EXPECT_FLOAT_EQ(Prefs::GetFloat(engine, "f"), 0.5f);
  EXPECT_EQ(stored_json().find("null"), std::string::npos);
}

}  // namespace
}  // namespace game::store_test
