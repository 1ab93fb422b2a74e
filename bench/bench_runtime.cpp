// Game database figures: the first-launch import (1,000 object rows, 500 progress rows, 20 stage
// rows) and the stage-13 replay over 500 steps, each done the game's way (one transaction,
// statements prepared once) and the plain way (one autocommit statement per row, a fresh
// statement each time). The plain run reports its time as a multiple of the game's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/query_manager.h"
#include "runtime/data/sheet_importer.h"
#include "stages/stage/stage_query.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kSteps = 500;
constexpr int kStages = 20;
constexpr int kLastStage = 13;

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

struct World {
  explicit World(bool plain) {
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
    db->database().set_options({.reuse_statements = !plain, .transactions = !plain});
  }
  void import() {
    game::Database& database = db->database();
    game::Database::Transaction transaction(database);
    game::SheetImporter::create_tables(database, engine.log());
    game::SheetImporter::import(database, saves, "SaveDataSource", engine.log());
    game::SheetImporter::import(database, objects, "ObjectDataSource", engine.log());
    game::SheetImporter::import(database, progress, "ProgressDataSource", engine.log());
    transaction.commit();
  }

  DataFolder folder;
  eng::Engine engine;
  game::DbManager* db = nullptr;
  game::QueryManager* query = nullptr;
  game::Stage_query* replay = nullptr;
  std::string saves = save_sheet(), objects = object_sheet(), progress = progress_sheet();
};

// Seconds per iteration of the game's way, by workload, for the plain run's ratio.
std::map<std::string, double>& batched_seconds() {
  static std::map<std::string, double> seconds;
  return seconds;
}

template <typename Work>
void measure(benchmark::State& state, const std::string& workload, bool plain, Work work) {
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    work();
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
  }
  const double per_iteration = total / static_cast<double>(state.iterations());
  if (!plain) {
    batched_seconds()[workload] = per_iteration;
  } else if (auto it = batched_seconds().find(workload); it != batched_seconds().end()) {
    state.counters["plain_over_game"] = per_iteration / it->second;
  }
}

void BM_FirstLaunchImport(benchmark::State& state) {
  const bool plain = state.range(0) == 1;
  World world(plain);
  measure(state, "import", plain, [&] { world.import(); });
  state.SetLabel(plain ? "plain: autocommit, fresh statements"
                       : "game: one transaction, reused statements");
}

void BM_Stage13Replay(benchmark::State& state) {
  const bool plain = state.range(0) == 1;
  World world(plain);
  world.import();
  world.engine.service<eng::Bundles>().add(std::make_unique<eng::Bundle>(
      "myresources", std::map<std::string, std::string>{{"sheets/PROGRESS.csv", world.progress}}));
  measure(state, "replay", plain, [&] { world.replay->init_stagequery(kLastStage); });
  state.SetLabel(plain ? "plain: autocommit, fresh statements"
                       : "game: one transaction, reused statements");
}

// The game's way first, so that the plain run can report its ratio.
BENCHMARK(BM_FirstLaunchImport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stage13Replay)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
