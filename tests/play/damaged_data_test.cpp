// Damaged data folders, each started by the real executable after two stages were cleared: the
// game reaches the title and a playable stage every time, keeps the cleared stages wherever the
// database is intact, and logs each repair.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/play/game_run.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

// A table pairs ways of damaging the preferences or the database with what the next launch must
// log and keep. Each case gets its own folder and three runs of the game: one fills it and clears
// two stages, one starts on the damaged files and must repair them, and one must find nothing left
// to repair. The damage is done between runs, while no game process has the files open, so state
// passes from run to run only through the folder.
std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void write_bytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are written out before
  // the next run starts.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void cut_to_half(const fs::path& file) {
  std::string bytes = read_bytes(file);
  // Integer division rounds down: a 101-byte file keeps its first 50 bytes.
  write_bytes(file, bytes.substr(0, bytes.size() / 2));
}

void set_create_table(const fs::path& prefs, const std::string& value) {
  nlohmann::json doc = nlohmann::json::parse(read_bytes(prefs));
  // Replaces the whole entry with an object whose one key is "string"; the other preferences stay
  // as the setup run left them. The file must still be valid JSON here, since parse throws
  // otherwise.
  doc["values"]["CREATETABLE"] = {{"string", value}};
  write_bytes(prefs, doc.dump(2));
}

using playtest::GameRun;

GameRun run_game(const fs::path& data, const std::vector<std::string>& lines) {
  // Every run reuses the name "script", so each overwrites script.play beside the data folder,
  // never inside it.
  return playtest::run_game(data, "script", lines);
}

struct Case {
  const char* name;
  std::function<void(const fs::path& data)> damage;
  // False in the cases where the database content is lost, whatever state the preferences are in.
  bool stages_kept;
  std::vector<std::string> logged;  // lines the repairing run must log
  bool moved_aside;                 // a damaged database is kept beside the new one
};

TEST(DamagedDataFolder, EveryLaunchReachesTheTitleAndAStageAndKeepsWhatIsIntact) {
  const fs::path kPrefs = "preferences.json";
  const fs::path kDb = "game.db";
  const std::string kRewritten =
      "the game database holds a complete import: CREATETABLE written again";
  const std::string kImported = "ProgressDataSource Table 作成";
  // Stops at the bracket so that it matches whatever reason follows; the garbage case checks its
  // reason as a separate entry.
  const std::string kMoved = "cannot be used (";
  const std::vector<Case> cases = {
      {"preferences file missing",
       [&](const fs::path& d) { fs::remove(d / kPrefs); },
       true,
       {kRewritten},
       false},
      {"preferences file cut short",
       [&](const fs::path& d) { cut_to_half(d / kPrefs); },
       true,
       {"is unreadable", kRewritten},
       false},
      {"preferences file garbage",
       [&](const fs::path& d) { write_bytes(d / kPrefs, std::string("\x01\x02 not a store", 15)); },
       true,
       {"is unreadable", kRewritten},
       false},
      {"CREATETABLE odd",
       [&](const fs::path& d) { set_create_table(d / kPrefs, "MAYBE"); },
       true,
       {"CREATETABLE holds \"MAYBE\", neither YES nor NO", kRewritten},
       false},
      {"CREATETABLE NO",
       [&](const fs::path& d) { set_create_table(d / kPrefs, "NO"); },
       true,
       {kRewritten},
       false},
      {"game.db missing",
       [&](const fs::path& d) { fs::remove(d / kDb); },
       false,
       {"CREATETABLE is YES but the game database holds no complete import", kImported},
       false},
      {"game.db cut short",
       [&](const fs::path& d) { cut_to_half(d / kDb); },
       false,
       {kMoved, kImported},
       true},
      {"game.db garbage",
       [&](const fs::path& d) { write_bytes(d / kDb, std::string(8192, 'x')); },
       false,
       {kMoved, "file is not a database", kImported},
       true},
      {"game.db read-only",
       [&](const fs::path& d) { fs::permissions(d / kDb, fs::perms::owner_read); },
       true,
       {"was read-only; made it writable again"},
       false},
      {"both damaged",
       [&](const fs::path& d) {
         // Ends with two braces still open, so parsing fails at the end of the text.
         write_bytes(d / kPrefs, "{\"format\": 1, \"values\": {");
         // The count constructor is needed for the zero bytes, as a literal would end at the first
         // one; the file is 8192 + 7 = 8199 bytes long.
         write_bytes(d / kDb, std::string(8192, '\0') + "garbage");
       },
       false,
       {"is unreadable", kMoved, kImported},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TempDir temp;
    const fs::path data = temp.path() / "data";
    GameRun setup = run_game(data, {"wait 0.5", "expect scene TitleScene", "clear 1", "clear 2"});
    // A failed ASSERT leaves the whole test, so the remaining cases are skipped; the EXPECTs
    // further down let the loop go on.
    ASSERT_TRUE(setup.passed) << setup.output;
    // The damage functions read, cut or change these files, so both must exist before one is
    // called.
    ASSERT_TRUE(fs::exists(data / kDb));
    ASSERT_TRUE(fs::exists(data / kPrefs));
    c.damage(data);

    // With progress lost, stage 1 is open again and shows icon2, while stage 2 is locked, so the
    // script expects its icon2 to be inactive.
    const char* mark = c.stages_kept ? "icon1" : "icon2";  // cleared / open but not cleared
    std::vector<std::string> script = {"wait 0.5", "expect scene TitleScene"};
    for (const std::string& line : c.logged) script.push_back("expect log " + line);
    // The list needs one element type, hence the std::string around the literals. Stage01 is
    // tapped twice because the first tap only selects the stage and the second starts it.
    for (const std::string& line :
         {std::string("expect pref CREATETABLE YES"), std::string("fade StageSelectScene"),
          std::string("wait 2.2"), std::string("expect scene StageSelectScene"),
          "expect active StageSelect/SelectBox/Stage01/" + std::string(mark),
          std::string(c.stages_kept ? "expect active StageSelect/SelectBox/Stage02/icon1"
                                    : "expect inactive StageSelect/SelectBox/Stage02/icon2"),
          std::string("tap StageSelect/SelectBox/Stage01"),
          std::string("tap StageSelect/SelectBox/Stage01"), std::string("wait 1.2"),
          std::string("expect scene Game"),
          std::string("expect text UI/ChapterWindow/st STAGE 1")}) {
      script.push_back(line);
    }
    GameRun check = run_game(data, script);
    EXPECT_TRUE(check.passed) << check.output;
    // Checked in both directions: a case that does not move the database aside must not leave this
    // file behind.
    EXPECT_EQ(fs::exists(data / "game.db.damaged-1"), c.moved_aside);

    // The repaired folder starts cleanly: nothing more to repair.
    GameRun again = run_game(data, {"wait 0.5", "expect scene TitleScene"});
    EXPECT_TRUE(again.passed) << again.output;
    // These three searches use fragments of kMoved, kRewritten and kImported, so a repeat of any
    // of those repairs fails the case. The output includes stderr, which run_game merges in.
    EXPECT_EQ(again.output.find("cannot be used"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("written again"), std::string::npos) << again.output;
    EXPECT_EQ(again.output.find("Table 作成"), std::string::npos) << again.output;
  }
}

}  // namespace
