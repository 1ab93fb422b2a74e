// Game database figures: the first-launch import (1,000 object rows, 500 progress rows, 20 stage
// rows) and the stage-13 replay over 500 steps, each measured three ways in one run:
//   plain: one autocommit statement per row, a fresh statement each time, on a file with SQLite's
//          defaults (rollback journal, synchronous FULL) and no indexes of ours;
//   game:  the game's own way (one transaction, statements prepared once, WAL, its indexes);
//   raw:   the limit: the rows the work writes, bulk-inserted in one transaction through one
//          prepared statement per table, WAL, no reads and no sheet parsing (the import: every
//          sheet row; the replay: every step's object row and progress row).
// The game row reports game_over_raw; the plain row, run last, reports plain_over_game and
// game_over_raw again, so that one row holds both ratios.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/query_manager.h"
#include "runtime/data/records.h"
#include "runtime/data/sheet_importer.h"
#include "runtime/data/sheet_text.h"
#include "stages/stage/stage_query.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kSteps = 500;
constexpr int kStages = 20;
constexpr int kLastStage = 13;

enum class Way { kPlain, kGame, kRaw };

std::string save_sheet() {
  std::string text =
      "stage,stageclear_flg,hint1_flg,hint2_flg,hint3_flg,answer1_flg,answer2_flg,"
      "shortstory_flg,minigame1_flg,minigame2_flg,minigame3_flg,minigame4_flg\n";
  for (int s = 1; s <= kStages; ++s) text += std::to_string(s) + ",9,9,9,9,9,9,9,9,9,9,9\n";
  return text;
}

std::string object_sheet() {
  std::string text = "name_jp,name,stat,section_data,action_data,trigger_data\n";
  for (int i = 0; i < kObjects; ++i) {
    text += "物" + std::to_string(i) + ",obj_" + std::to_string(i) + ",," +
            static_cast<char>('A' + i % 7) + ",Win,a@b\n";
  }
  return text;
}

// Steps spread over the thirteen stages in order; every step's object has a row.
std::string progress_sheet() {
  std::string text = "object_name,clear_stat,is_hint,is_answer,isclear,STAGE,stage_no\n";
  for (int i = 0; i < kSteps; ++i) {
    const int stage = 1 + i * kLastStage / kSteps;
    text += "obj_" + std::to_string((i * 7) % kObjects) + ",USED,9,9,9," + std::to_string(i + 1) +
            "," + std::to_string(stage) + "\n";
  }
  return text;
}

class DataFolder {
 public:
  DataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tivu-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~DataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// An engine with the database, the query layer, the replay and a stand-in stage root.
class RootStandIn : public eng::Behaviour {
  ENGINE_CLASS(RootStandIn, eng::Behaviour)

 public:
  void recieve_stagequery() {}
  static void describe(eng::ClassBuilder<RootStandIn>& c) {
    c.op("recieve_stagequery", &RootStandIn::recieve_stagequery);
  }
};

// Drops every index the schema has, back to the tables alone.
void drop_indexes(game::Database& db) {
  std::vector<std::string> names;
  {
    game::StatementLease s =
        db.statement("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    while (s->step()) names.push_back(s->column_text(0));
  }
  for (const auto& name : names) db.run("DROP INDEX \"" + name + "\"");
}

struct World {
  explicit World(Way way) : plain(way == Way::kPlain) {
    engine.log().set_enabled(false);
    engine.service<eng::Paths>().set_data_dir(folder.path());
    auto& holder = engine.create_object("GAME");
    db = &holder.add_component<game::DbManager>();
    query = &holder.add_component<game::QueryManager>();
    query->dbManager = db;
    auto& root = holder.add_component<RootStandIn>();
    replay = &holder.add_component<game::Stage_query>();
    replay->queryManager = query;
    replay->game = &root;
    game::Database& database = db->database();
    if (plain) {
      database.set_options({.reuse_statements = false, .transactions = false});
      database.run("PRAGMA journal_mode=DELETE");
      database.run("PRAGMA synchronous=FULL");
    }
  }
  void create_tables() {
    game::SheetImporter::create_tables(db->database(), engine.log());
    if (plain) drop_indexes(db->database());
  }
  void import() {
    game::Database& database = db->database();
    game::Database::Transaction transaction(database);
    create_tables();
    game::SheetImporter::import(database, saves, "SaveDataSource", engine.log());
    game::SheetImporter::import(database, objects, "ObjectDataSource", engine.log());
    game::SheetImporter::import(database, progress, "ProgressDataSource", engine.log());
    transaction.commit();
  }

  const bool plain;
  DataFolder folder;
  eng::Engine engine;
  game::DbManager* db = nullptr;
  game::QueryManager* query = nullptr;
  game::Stage_query* replay = nullptr;
  std::string saves = save_sheet(), objects = object_sheet(), progress = progress_sheet();
};

// The cells of every line after the header.
std::vector<std::vector<std::string>> rows_of(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  auto lines = game::split_sheet_lines(text);
  for (size_t n = 1; n < lines.size(); ++n) rows.push_back(game::split_sheet_cells(lines[n]));
  return rows;
}

// The raw limit: the rows into their table through one statement, the game's types bound.
template <typename R>
void insert_raw(game::Database& db, const std::vector<std::vector<std::string>>& rows) {
  const auto& map = game::table_of<R>();
  const auto& columns = map.data_columns();
  game::Statement insert(db.native(), map.insert_sql());
  for (const auto& cells : rows) {
    for (size_t i = 0; i < columns.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      if (columns[i]->type == game::ColumnType::kInteger) {
        insert.bind(index, game::parse_whole_number(cells[i]).value_or(0));
      } else {
        insert.bind(index, cells[i]);
      }
    }
    insert.step();
    insert.reset();
  }
}

// Before each timed run of the game's and the raw way: the write-ahead log copied back into the
// file, so that no run pays for the checkpoint of pages that earlier runs (or the untimed set-up
// between them) wrote.
void checkpoint(game::Database& db) {
  db.run("PRAGMA wal_checkpoint(RESTART)");
}

// Seconds per iteration by workload and way, for the ratios of the rows that run later.
std::map<std::string, std::map<Way, double>>& seconds_of() {
  static std::map<std::string, std::map<Way, double>> seconds;
  return seconds;
}

// Times `work` alone; `between` prepares the next iteration outside the timing.
template <typename Work, typename Between>
void measure(benchmark::State& state, const std::string& workload, Way way, Work work,
             Between between) {
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    work();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    between();
  }
  auto& known = seconds_of()[workload];
  known[way] = total / static_cast<double>(state.iterations());
  if (way != Way::kRaw && known.count(Way::kRaw) && known.count(Way::kGame))
    state.counters["game_over_raw"] = known[Way::kGame] / known[Way::kRaw];
  if (way == Way::kPlain && known.count(Way::kGame))
    state.counters["plain_over_game"] = known[Way::kPlain] / known[Way::kGame];
  switch (way) {
    case Way::kPlain:
      state.SetLabel("autocommit, fresh statements, rollback journal");
      break;
    case Way::kGame:
      state.SetLabel("one transaction, kept statements, WAL");
      break;
    case Way::kRaw:
      state.SetLabel("one transaction, one statement, WAL, no reads");
      break;
  }
}

void BM_FirstLaunchImport(benchmark::State& state, Way way) {
  World world(way);
  if (way != Way::kRaw) {
    auto between = [&] {
      if (!world.plain) checkpoint(world.db->database());
    };
    between();
    measure(
        state, "import", way, [&] { world.import(); }, between);
    return;
  }
  const auto saves = rows_of(world.saves), objects = rows_of(world.objects),
             progress = rows_of(world.progress);
  game::Database& db = world.db->database();
  auto between = [&] {
    world.create_tables();
    checkpoint(db);
  };
  between();
  measure(
      state, "import", way,
      [&] {
        db.run("BEGIN");
        insert_raw<game::SaveDataSource>(db, saves);
        insert_raw<game::ObjectDataSource>(db, objects);
        insert_raw<game::ProgressDataSource>(db, progress);
        db.run("COMMIT");
      },
      between);
}

void BM_Stage13Replay(benchmark::State& state, Way way) {
  World world(way);
  world.import();
  if (way != Way::kRaw) {
    world.engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
        "myresources",
        std::map<std::string, std::string>{{"sheets/PROGRESS.csv", world.progress}}));
    auto between = [&] {
      if (!world.plain) checkpoint(world.db->database());
    };
    between();
    measure(
        state, "replay", way, [&] { world.replay->init_stagequery(kLastStage); }, between);
    return;
  }
  // What the replay writes, without its reads: for every step its object row and its progress
  // row, into fresh tables each time.
  const auto steps = rows_of(world.progress);
  std::vector<std::vector<std::string>> objects;
  for (const auto& step : steps) objects.push_back({"", step[0], step[1], "", "", ""});
  game::Database& db = world.db->database();
  auto fresh_tables = [&] {
    db.drop_table<game::ObjectDataSource>();
    db.drop_table<game::ProgressDataSource>();
    db.create_table<game::ObjectDataSource>();
    db.create_table<game::ProgressDataSource>();
    checkpoint(db);
  };
  fresh_tables();
  measure(
      state, "replay", way,
      [&] {
        db.run("BEGIN");
        insert_raw<game::ObjectDataSource>(db, objects);
        insert_raw<game::ProgressDataSource>(db, steps);
        db.run("COMMIT");
      },
      fresh_tables);
}

// Raw and game first, so that the plain row can report both ratios.
BENCHMARK_CAPTURE(BM_FirstLaunchImport, raw, Way::kRaw)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLaunchImport, game, Way::kGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstLaunchImport, plain, Way::kPlain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stage13Replay, raw, Way::kRaw)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stage13Replay, game, Way::kGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stage13Replay, plain, Way::kPlain)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
