// Stage start of stage 13 in the shipped stage scene over a real-size game database (1,000
// object rows, 500 progress steps): from the load of "Game" (scene build, injection, reset and
// replay of stages 1 to 12) to the attached stage script. The 2.0 s start gate is not counted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/atomic_file.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/scene/scene_loader.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/database.h"
#include "runtime/data/sheet_importer.h"
#include "runtime/register_runtime.h"
#include "stages/register_stages.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kSteps = 500;
constexpr int kLastStage = 13;

// The stage script that gets attached; the real one does its work on later frames.
class Stage13 : public eng::Behaviour {
  ENGINE_CLASS(Stage13, eng::Behaviour)
};

std::map<std::string, std::string> sheets() {
  std::string objects = "name_jp,name,stat,section_data,action_data,trigger_data\n";
  for (int i = 0; i < kObjects; ++i) {
    objects += "物" + std::to_string(i) + ",obj_" + std::to_string(i) + ",," +
               static_cast<char>('A' + i % 7) + ",Win,a@b\n";
  }
  std::string progress = "object_name,clear_stat,is_hint,is_answer,isclear,STAGE,stage_no\n";
  for (int i = 0; i < kSteps; ++i) {
    progress += "obj_" + std::to_string((i * 7) % kObjects) + ",USED,9,9,9," +
                std::to_string(i + 1) + "," + std::to_string(1 + i * kLastStage / kSteps) + "\n";
  }
  return {{"sheets/OBJECTDATA.csv", objects}, {"sheets/PROGRESS.csv", progress}};
}

class DataFolder {
 public:
  DataFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tivu-bench-stage-XXXXXX").string();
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

bool stage_script_attached(eng::Engine& engine) {
  eng::SceneObject* root = engine.find("GAME");
  return root && root->get_component<Stage13>() != nullptr;
}

void BM_StageStart13(benchmark::State& state) {
  DataFolder folder;
  eng::Engine engine;
  engine.log().set_enabled(false);
  engine.service<eng::Paths>().set_data_dir(folder.path());
  game::register_runtime_classes(engine.registry());
  game::register_stages_classes(engine.registry());
  game::register_frontend_classes(engine.registry());
  engine.registry().add<Stage13>();

  auto assets = sheets();
  {
    game::Database db;
    db.open((folder.path() / "game.db").string());
    game::SheetImporter::create_tables(db, engine.log());
    game::SheetImporter::import(db, assets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                engine.log());
    game::SheetImporter::import(db, assets["sheets/PROGRESS.csv"], "ProgressDataSource",
                                engine.log());
  }
  engine.service<eng::Bundles>().add(
      std::make_unique<eng::Bundle>("myresources", std::move(assets)));
  // The shipped scene file, next to this source in the source tree.
  const auto scene = std::filesystem::path(__FILE__).parent_path().parent_path() /
                     "content/scenes/Game.scene.json";
  engine.service<eng::SceneLoader>().add_scene("Game", "Game.scene.json",
                                               eng::read_file(scene).value_or(""));
  engine.create_object("StageManager").add_component<game::StageManager>().stageno = kLastStage;

  for (auto _ : state) {
    engine.load_scene("Game");
    engine.step();  // load, injection, first frames: reset and replay, the gate starts
    state.PauseTiming();
    engine.step(2.0);  // the gate's 2.0 s pass in one frame
    state.ResumeTiming();
    engine.step(2.0);  // the gate is open: the check attaches the stage script and sets up
    if (!stage_script_attached(engine)) {
      state.SkipWithError("the stage script was not attached");
      break;
    }
  }
}
BENCHMARK(BM_StageStart13)->Unit(benchmark::kMillisecond);

}  // namespace
