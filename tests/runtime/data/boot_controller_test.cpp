// First launch and later launches of the boot object, each launch a fresh engine on the same data
// folder: the import runs once, all or nothing, and the set-up is marked done only after it.
#include "runtime/data/boot_controller.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/assets/bundles.h"
#include "engine/assets/preferences.h"
#include "runtime/data/sheet_text.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

namespace fs = std::filesystem;
using Sheets = std::map<std::string, std::string>;

// One launch: an engine on `dir` with the boot object (database, importer, boot script).
class Launch {
 public:
  // A null `sheets` registers no bundle, which is how a test plays a launch without its resources.
  // Log capture starts before the components are added, so messages logged while they are being
  // set up can be checked too.
  Launch(const fs::path& dir, const Sheets* sheets) {
    engine.log().set_enabled(true);
    engine.log().set_echo(false);
    engine.log().start_capture();
    // The data folder must be set before the components are added: tests query the database, and
    // look for messages about saved preferences, before the first frame is stepped.
    engine.service<eng::Paths>().set_data_dir(dir);
    if (sheets) engine.service<eng::Bundles>().add(testsupport::resource_bundle(*sheets));
    eng::SceneObject& holder = engine.create_object("Boot");
    db = &holder.add_component<game::DbManager>();
    loader = &holder.add_component<game::HttpCsvLoader>();
    // The pointers between the components are wired here by hand, before any frame runs, so the
    // first step already finds the boot object joined to its database and importer.
    loader->dbManager = db;
    boot = &holder.add_component<game::BootController>();
    boot->dbManager = db;
    boot->httpcsvloader = loader;
  }

  // Steps frames until the title is asked for; the number of that frame, or 0 within `limit`.
  int frames_to_title(int limit = 60) {
    // Frames count from 1, which leaves 0 free to mean that the title was never asked for. The
    // check follows the step, so a result of 1 means the request came during the very first frame.
    for (int frame = 1; frame <= limit; ++frame) {
      engine.step();
      if (engine.scene_load_pending()) return frame;
    }
    return 0;
  }
  // A missing table gives -1 and an empty one 0, so a test can tell a rolled back table creation
  // from a table without rows. The name is spliced into the SQL because SQLite cannot bind
  // identifiers; callers pass plain literals.
  int rows(const char* table) {
    if (!db->database().table_exists(table)) return -1;
    return *db->database().scalar<int>(std::string("SELECT COUNT(*) FROM \"") + table + "\"");
  }
  bool logged(const std::string& text) const { return engine.log().contains(text); }

  // The components live in this engine, so the pointers below are borrowed and must not be used
  // once the Launch is gone.
  eng::Engine engine;
  game::DbManager* db = nullptr;
  game::HttpCsvLoader* loader = nullptr;
  game::BootController* boot = nullptr;
};

std::string preference(const fs::path& dir, const char* key) {
  eng::Engine engine;
  engine.log().set_echo(false);
  engine.service<eng::Paths>().set_data_dir(dir);
  return engine.service<eng::Preferences>().get_string(key, "<none>");
}

// A missing file yields a marker text, so two snapshots taken while the file is absent compare
// equal.
std::string file_bytes(const fs::path& file) {
  return fs::exists(file) ? testsupport::read_text(file) : std::string("<missing>");
}

// The test framework builds a new fixture for each test, so no folder or preference carries over
// from one test to another. Launches within one test share `temp`, and that is what makes the
// second of them a later launch.
class BootTest : public ::testing::Test {
 protected:
  // Every table holds exactly one copy of its sheet, and the set-up is marked done.
  void expect_imported_once(Launch& launch) {
    // The counts belong to the fixture sheets. A second import on top of the first would double
    // them to 40, 8 and 14, so exact equality covers both missing and repeated rows.
    EXPECT_EQ(launch.rows("SaveDataSource"), 20);
    EXPECT_EQ(launch.rows("ObjectDataSource"), 4);
    EXPECT_EQ(launch.rows("ProgressDataSource"), 7);
    // The preferences are read back from disk while `launch` is still open, so they must have been
    // saved during the frames and not at shutdown.
    EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "YES");
    EXPECT_EQ(preference(temp.path(), "MUTESETTING"), "OFF");
  }

  // Runs a launch in a child process that `arm` sets up to die with `code` part-way, as a killed
  // game would, and checks that it died there.
  template <typename Arm>
  void launch_killed(int code, Arm arm) {
    // The ASSERT checks in this helper return from the helper alone: the failure is recorded, but
    // the calling test carries on with its next line.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Launch launch(temp.path(), &sheets);
      arm(launch);
      launch.frames_to_title();
      // Reached only when the armed death never happened; 0 then differs from `code` and the
      // parent's check fails. Leaving by _exit also keeps the child from returning into the test
      // runner and running the remaining tests a second time.
      _exit(0);
    }
    int status = 0;
    // Waiting for the child to end also means that its database connection is closed before the
    // test opens the same folder again.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal, such as a crash, fails here, so it cannot pass for the planned
    // exit.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), code);
  }

  testsupport::TempDir temp;
  Sheets sheets = testsupport::sheets_in(testsupport::fixture_sheets_dir());
};

TEST_F(BootTest, FirstLaunchImportsTheThreeSheetsOnceInOrderThenTheTitle) {
  Launch launch(temp.path(), &sheets);
  EXPECT_EQ(launch.frames_to_title(), 1);  // bundle ready at the first frame: title asked at once
  expect_imported_once(launch);
  // The import order is rebuilt from the captured log. A sheet imported twice would add a fourth
  // entry, so the comparison below checks the count as well as the order.
  std::vector<std::string> order;
  for (auto& line : launch.engine.log().captured()) {
    for (const char* table : {"SaveDataSource", "ObjectDataSource", "ProgressDataSource"}) {
      if (line.text.starts_with("ViewCSV === ") &&
          line.text.ends_with(std::string("sourcename === ") + table)) {
        order.push_back(table);
      }
    }
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"SaveDataSource", "ObjectDataSource", "ProgressDataSource"}));
  for (const char* line :
       {"AssetBundle読み込完了", "SaveDataSource Table 作成", "SyokaiSave",
        "isSavedatasource インサート終了", "isProgressdatasource インサート終了"}) {
    EXPECT_TRUE(launch.logged(line)) << line;
  }
  EXPECT_TRUE(launch.engine.find("__MainController"));
}

TEST_F(BootTest, SecondLaunchGoesStraightToTheTitleAndTouchesNoTable) {
  { Launch(temp.path(), &sheets).frames_to_title(); }
  // The first launch was a temporary and is already destroyed, so its connection is closed and
  // these bytes are the settled state on disk.
  const std::string db_before = file_bytes(temp.path() / "game.db");
  const std::string wal_before = file_bytes(temp.path() / "game.db-wal");
  Launch second(temp.path(), &sheets);
  EXPECT_EQ(second.frames_to_title(), 1);
  // Neither the table creation message nor the per-sheet message may appear, which shows that both
  // halves of the import were skipped.
  EXPECT_FALSE(second.logged("Table 作成"));
  EXPECT_FALSE(second.logged("ViewCSV"));
  EXPECT_EQ(file_bytes(temp.path() / "game.db"), db_before);
  // The launch reads the database to check it (its open connection keeps an empty log) but
  // writes nothing to it.
  const std::string wal_after = file_bytes(temp.path() / "game.db-wal");
  // Passes when the log is unchanged, including absent both times, or empty. On failure the size
  // is printed in place of the binary content.
  EXPECT_TRUE(wal_after == wal_before || wal_after.empty()) << wal_after.size();
}

TEST_F(BootTest, MissingBundleIsAnErrorAndLeavesTheSetUpNotDone) {
  {
    Launch launch(temp.path(), nullptr);
    // All 60 frames pass without a title request: a failed set-up holds the game at boot.
    EXPECT_EQ(launch.frames_to_title(), 0);
    EXPECT_TRUE(launch.logged(
        "first launch: the bundle \"myresources\" is missing; the set-up is not done"));
    EXPECT_EQ(launch.rows("ObjectDataSource"), -1);
  }
  // Read after the failed launch has been destroyed, so it also shows that shutting down does not
  // mark the set-up done.
  EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "<none>");
  Launch next(temp.path(), &sheets);
  EXPECT_EQ(next.frames_to_title(), 1);
  expect_imported_once(next);
}

TEST_F(BootTest, UnknownCreateTableValueCountsAsNotDone) {
  {
    // A bare engine without a boot object plants the odd value. The explicit save puts it on disk,
    // where the launch below, with its own engine, can find it.
    eng::Engine engine;
    engine.log().set_echo(false);
    engine.service<eng::Paths>().set_data_dir(temp.path());
    engine.service<eng::Preferences>().set_string("CREATETABLE", "MAYBE");
    engine.service<eng::Preferences>().save();
  }
  Launch launch(temp.path(), &sheets);
  // Checked before any frame is stepped, so the value is judged while the boot object is being set
  // up. This folder has no imported database yet, so leaving the decision to the database leads to
  // a normal import.
  EXPECT_TRUE(
      launch.logged("CREATETABLE holds \"MAYBE\", neither YES nor NO; the game database decides"));
  EXPECT_EQ(launch.frames_to_title(), 1);
  expect_imported_once(launch);
}

// After a complete import the database's own record decides: a lost or odd preference costs no
// progress and is written again.
TEST_F(BootTest, ACompleteImportIsKeptWhateverThePreferenceSays) {
  // One way of losing or spoiling the preference after a finished import; a null `change` stands
  // for deleting the whole preferences file.
  struct Case {
    const char* what;
    std::function<void(eng::Preferences&)> change;
  };
  const std::vector<Case> cases = {
      {"file deleted", nullptr},
      {"key removed", [](eng::Preferences& p) { p.delete_key("CREATETABLE"); }},
      {"NO", [](eng::Preferences& p) { p.set_string("CREATETABLE", "NO"); }},
      {"odd", [](eng::Preferences& p) { p.set_string("CREATETABLE", "yes "); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a folder of its own, since the launch at its end repairs the preference and
    // would hide the next case's starting state.
    testsupport::TempDir folder;
    {
      Launch first(folder.path(), &sheets);
      ASSERT_EQ(first.frames_to_title(), 1);
      // This row stands for the player's progress. A repeated import would rebuild it from the
      // sheet, so finding the 1 again later shows that the table was left alone.
      first.db->database().run(
          R"(UPDATE "SaveDataSource" SET "stageclear_flg" = 1 WHERE "stage" = 1)");
    }
    if (c.change) {
      eng::Engine engine;
      engine.log().set_echo(false);
      engine.service<eng::Paths>().set_data_dir(folder.path());
      c.change(engine.service<eng::Preferences>());
      engine.service<eng::Preferences>().save();
    } else {
      fs::remove(folder.path() / "preferences.json");
    }
    Launch next(folder.path(), &sheets);
    EXPECT_EQ(next.frames_to_title(), 1);
    EXPECT_FALSE(next.logged("Table 作成"));
    EXPECT_TRUE(
        next.logged("the game database holds a complete import: CREATETABLE written again"));
    EXPECT_EQ(*next.db->database().scalar<int>(
                  R"(SELECT "stageclear_flg" FROM "SaveDataSource" WHERE "stage" = 1)"),
              1);
    EXPECT_EQ(next.rows("ObjectDataSource"), 4);
    EXPECT_EQ(preference(folder.path(), "CREATETABLE"), "YES");
    // Deleting the file loses the mute setting as well, so in that case OFF has to be written
    // again along with CREATETABLE.
    EXPECT_EQ(preference(folder.path(), "MUTESETTING"), "OFF");
  }
}

// A database written before the import was recorded in it: the preference alone said it was
// done, and only after the import had been committed.
TEST_F(BootTest, ADatabaseWithoutTheImportRecordIsKeptWhenThePreferenceSaysDone) {
  {
    Launch first(temp.path(), &sheets);
    ASSERT_EQ(first.frames_to_title(), 1);
    // The import record is kept in SQLite's user version, whose default is 0. Setting it back
    // gives a full database without a record, while the saved preference still says YES.
    first.db->database().set_user_version(0);
  }
  {
    Launch next(temp.path(), &sheets);
    EXPECT_EQ(next.frames_to_title(), 1);
    EXPECT_FALSE(next.logged("Table 作成"));
    EXPECT_TRUE(
        next.logged("game database: the import of an earlier version is recorded as complete"));
    EXPECT_EQ(next.db->database().user_version(), game::SheetImporter::kImportComplete);
  }
  // The record was written by the launch before, so the message about adopting an earlier import
  // must not come a second time.
  Launch third(temp.path(), &sheets);
  EXPECT_EQ(third.frames_to_title(), 1);
  EXPECT_FALSE(third.logged("earlier version"));
}

TEST_F(BootTest, AnUnreadableDatabaseIsMovedAsideKeptAndRebuilt) {
  const fs::path db = temp.path() / "game.db";
  {
    // The player had muted the game: a rebuilt database keeps that choice.
    eng::Engine engine;
    engine.log().set_echo(false);
    engine.service<eng::Paths>().set_data_dir(temp.path());
    engine.service<eng::Preferences>().set_string("MUTESETTING", "ON");
    engine.service<eng::Preferences>().save();
  }
  // Two rounds in one folder: 5000 times 'b' must end up in damaged-1 and 5000 times 'c' in
  // damaged-2, so the number has to move on when a copy exists. In the second round CREATETABLE
  // already says YES, which must not prevent the rebuild.
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    const std::string garbage(5000, static_cast<char>('a' + n));
    {
      // Both streams are temporaries, closed at the end of their statements, so the bytes are on
      // disk before the launch opens the database.
      std::ofstream(db, std::ios::binary | std::ios::trunc) << garbage;
      std::ofstream(temp.path() / "game.db-wal", std::ios::binary | std::ios::trunc) << "stale";
    }
    Launch launch(temp.path(), &sheets);
    EXPECT_EQ(launch.frames_to_title(), 1);
    const fs::path aside = temp.path() / ("game.db.damaged-" + std::to_string(n));
    EXPECT_EQ(file_bytes(aside), garbage);
    // The log is moved together with its database under a matching name, so the pair stays
    // complete and the new database does not start beside an old log.
    EXPECT_EQ(file_bytes(fs::path(aside.string() + "-wal")), "stale");
    // The message is checked in two pieces because the reason between the parentheses is left
    // open.
    EXPECT_TRUE(launch.logged("game database " + db.string() + " cannot be used ("));
    EXPECT_TRUE(
        launch.logged("): moved to " + aside.string() + "; a new one is made from the sheets"));
    EXPECT_EQ(launch.rows("SaveDataSource"), 20);
    EXPECT_EQ(launch.rows("ProgressDataSource"), 7);
    EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "YES");
    EXPECT_EQ(preference(temp.path(), "MUTESETTING"), "ON");
  }
}

TEST_F(BootTest, AReadOnlyDatabaseIsMadeWritableAndKept) {
  { Launch(temp.path(), &sheets).frames_to_title(); }
  const fs::path db = temp.path() / "game.db";
  fs::permissions(db, fs::perms::owner_read | fs::perms::group_read);
  Launch next(temp.path(), &sheets);
  EXPECT_EQ(next.frames_to_title(), 1);
  EXPECT_TRUE(
      next.logged("game database " + db.string() + " was read-only; made it writable again"));
  EXPECT_NE(fs::status(db).permissions() & fs::perms::owner_write, fs::perms::none);
  EXPECT_FALSE(next.logged("Table 作成"));
  // A real write is the final proof: `run` throws when SQLite refuses a statement, which would
  // fail the test even if the permission bits looked right.
  next.db->database().run(R"(UPDATE "SaveDataSource" SET "stageclear_flg" = 1 WHERE "stage" = 2)");
}

TEST_F(BootTest, TablesLeftByAnInterruptedRunAreClearedAndRedone) {
  {
    // A run that committed its import but died before marking the set-up done.
    Launch earlier(temp.path(), &sheets);
    // The importer is driven directly and no frame is stepped, so the tables fill up without the
    // boot sequence marking anything as done.
    game::Database& db = earlier.db->database();
    game::SheetImporter::create_tables(db, earlier.engine.log());
    game::SheetImporter::import(db, sheets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                earlier.engine.log());
    // The same sheet goes in twice, 4 + 4 = 8 rows. The later check for exactly 4 therefore fails
    // unless the old tables are cleared before the new import.
    game::SheetImporter::import(db, sheets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                earlier.engine.log());
    ASSERT_EQ(earlier.rows("ObjectDataSource"), 8);
  }
  Launch launch(temp.path(), &sheets);
  EXPECT_EQ(launch.frames_to_title(), 1);
  expect_imported_once(launch);
}

TEST_F(BootTest, FailureBetweenSheetsRollsEverythingBackAndTheNextLaunchImportsOnce) {
  {
    Launch launch(temp.path(), &sheets);
    // The handler runs between two sheets, after rows have been written but before the import is
    // complete, so the exception has to undo work already done.
    launch.loader->ObjectCompleteInsertHandler.add([] { throw std::runtime_error("injected"); });
    EXPECT_EQ(launch.frames_to_title(), 0);
    EXPECT_TRUE(launch.logged("first launch: the import failed, the set-up is not done: injected"));
    // -1 and not 0: creating the tables belongs to the same transaction as filling them, so the
    // tables disappear together with their rows.
    EXPECT_EQ(launch.rows("SaveDataSource"), -1);
    EXPECT_EQ(launch.rows("ObjectDataSource"), -1);
  }
  EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "<none>");
  Launch next(temp.path(), &sheets);
  EXPECT_EQ(next.frames_to_title(), 1);
  expect_imported_once(next);
}

TEST_F(BootTest, ProcessKilledInTheMiddleOfTheImportIsRedoneByTheNextLaunch) {
  // Any status other than 0 would do, since 0 is what the child returns when it was not killed. As
  // a constant it can be used in the lambdas without being captured.
  constexpr int kKilled = 42;
  // The child dies between two sheets, inside the open transaction.
  launch_killed(kKilled, [](Launch& launch) {
    // _exit runs no destructors, so no rollback is issued. Dropping the unfinished transaction is
    // left to SQLite when the file is next opened.
    launch.loader->ObjectCompleteInsertHandler.add([] { _exit(kKilled); });
  });
  EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "<none>");
  Launch next(temp.path(), &sheets);
  EXPECT_EQ(next.rows("SaveDataSource"), -1);  // nothing of the killed run is in the file
  EXPECT_EQ(next.frames_to_title(), 1);
  expect_imported_once(next);
}

TEST_F(BootTest, ProcessKilledAfterTheCommitBeforeThePreferenceIsSavedKeepsTheImport) {
  constexpr int kKilled = 43;
  // The rows and the import record are committed; the process dies inside the preference save.
  launch_killed(kKilled, [](Launch& launch) {
    // The hook fires before the rename that would put the new preferences file in place, so the
    // folder still has no CREATETABLE value although the import is committed.
    launch.engine.service<eng::Preferences>().set_before_rename_hook([] { _exit(kKilled); });
  });
  EXPECT_EQ(preference(temp.path(), "CREATETABLE"), "<none>");
  Launch next(temp.path(), &sheets);
  EXPECT_EQ(next.frames_to_title(), 1);
  EXPECT_FALSE(next.logged("Table 作成"));
  EXPECT_TRUE(next.logged("the game database holds a complete import: CREATETABLE written again"));
  expect_imported_once(next);
}

TEST_F(BootTest, ShippedSheetsImportCompletely) {
  Sheets shipped = testsupport::sheets_in(testsupport::content_sheets_dir());
  Launch launch(temp.path(), &shipped);
  EXPECT_EQ(launch.frames_to_title(), 1);
  // The expected row count is derived from the sheet itself, as its lines less the header: 21
  // lines stand for 20 rows. The sheets can therefore grow without a change here. A line break at
  // the end of a sheet adds no extra line.
  auto lines = [&](const char* sheet) {
    return static_cast<int>(
               game::split_sheet_lines(shipped[std::string("sheets/") + sheet + ".csv"]).size()) -
           1;
  };
  EXPECT_EQ(launch.rows("SaveDataSource"), lines("SAVEDATA"));
  EXPECT_EQ(launch.rows("ObjectDataSource"), lines("OBJECTDATA"));
  EXPECT_EQ(launch.rows("ProgressDataSource"), lines("PROGRESS"));
}

}  // namespace
