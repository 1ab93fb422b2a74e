// Stage start of stage 13 in the shipped game (its classes, its stage scene and prefabs, its
// sheets) over a real-size game database: the shipped rows filled up to 1,000 object rows and 500
// progress steps over stages 1 to 12. Timed from the load of "Game" (scene build, injection,
// reset and replay of stages 1 to 12) to the attached stage script; the 2.0 s start gate is not
// counted. While the game ships no stage-13 script, an empty stand-in is attached and the row's
// label says so.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/class_lists.h"
#include "engine/assets/atomic_file.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/scene/scene_loader.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/database.h"
#include "runtime/data/sheet_importer.h"
#include "runtime/data/sheet_text.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kSteps = 500;
constexpr int kLastStage = 13;
constexpr const char* kStageScript = "Stage13";

// Stands in for the stage-13 script until the game ships one.
class Stage13 : public eng::Behaviour {
  ENGINE_CLASS(Stage13, eng::Behaviour)
};

const std::filesystem::path& content_dir() {
  // The shipped content, next to this source in the source tree.
  static const auto dir = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
  return dir;
}

// Every shipped sheet by its asset name ("sheets/PROGRESS.csv"), the object and progress sheets
// filled up to the real size with rows of their own.
std::map<std::string, std::string> sheets() {
  std::map<std::string, std::string> assets;
  for (auto& entry : std::filesystem::directory_iterator(content_dir() / "sheets")) {
    if (entry.path().extension() != ".csv") continue;
    assets["sheets/" + entry.path().filename().string()] =
        eng::read_file(entry.path()).value_or("");
  }
  std::string& objects = assets["sheets/OBJECTDATA.csv"];
  std::string& progress = assets["sheets/PROGRESS.csv"];
  if (!objects.empty() && objects.back() != '\n') objects += '\n';
  if (!progress.empty() && progress.back() != '\n') progress += '\n';
  const int shipped_objects = static_cast<int>(game::split_sheet_lines(objects).size()) - 1;
  const int shipped_steps = static_cast<int>(game::split_sheet_lines(progress).size()) - 1;
  for (int i = shipped_objects; i < kObjects; ++i) {
    objects += "物" + std::to_string(i) + ",obj_" + std::to_string(i) + ",," +
               static_cast<char>('A' + i % 7) + ",Win,a@b\n";
  }
  for (int i = shipped_steps; i < kSteps; ++i) {
    progress += "obj_" + std::to_string(shipped_objects + (i * 7) % (kObjects - shipped_objects)) +
                ",USED,9,9,9," + std::to_string(i + 1) + "," +
                std::to_string(1 + i * (kLastStage - 1) / kSteps) + "\n";
  }
  return assets;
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

// The shipped stage scene and every shipped prefab, loadable by name.
void add_shipped_scene(eng::SceneLoader& loader) {
  const std::string scene = "Game" + std::string(eng::SceneLoader::kSceneSuffix);
  loader.add_scene("Game", scene, eng::read_file(content_dir() / "scenes" / scene).value_or(""));
  const std::string_view suffix = eng::SceneLoader::kPrefabSuffix;
  const auto resources = content_dir() / "resources";
  for (auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
    const std::string label = std::filesystem::relative(entry.path(), resources).generic_string();
    if (!entry.is_regular_file() || !label.ends_with(suffix)) continue;
    loader.add_prefab(label.substr(0, label.size() - suffix.size()), label,
                      eng::read_file(entry.path()).value_or(""));
  }
}

bool stage_script_attached(eng::Engine& engine) {
  eng::SceneObject* root = engine.find("GAME");
  return root && root->get_component(kStageScript) != nullptr;
}

void BM_StageStart13(benchmark::State& state) {
  DataFolder folder;
  eng::Engine engine;
  engine.log().set_enabled(false);
  engine.service<eng::Paths>().set_data_dir(folder.path());
  tivu::register_game_classes(engine.registry());
  const bool shipped = engine.registry().find(kStageScript) != nullptr;
  if (!shipped) engine.registry().add<Stage13>();

  auto assets = sheets();
  {
    game::Database db;
    db.open((folder.path() / "game.db").string());
    game::SheetImporter::create_tables(db, engine.log());
    game::SheetImporter::import(db, assets["sheets/SAVEDATA.csv"], "SaveDataSource", engine.log());
    game::SheetImporter::import(db, assets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                engine.log());
    game::SheetImporter::import(db, assets["sheets/PROGRESS.csv"], "ProgressDataSource",
                                engine.log());
  }
  engine.service<eng::Bundles>().add(
      std::make_unique<eng::Bundle>("myresources", std::move(assets)));
  add_shipped_scene(engine.service<eng::SceneLoader>());
  engine.create_object("StageManager").add_component<game::StageManager>().stageno = kLastStage;

  for (auto _ : state) {
    engine.load_scene("Game");
    engine.step();  // load, injection, first frames: reset and replay, the gate starts
    state.PauseTiming();
    engine.step(2.0);  // the gate's 2.0 s pass in one frame
    state.ResumeTiming();
    engine.step(2.0);  // the gate is open: the check attaches the stage script and sets up
    if (!stage_script_attached(engine)) {
      state.SkipWithError("the stage script Stage13 was not attached");
      break;
    }
  }
  state.SetLabel(shipped ? "shipped stage script"
                         : "waits for the stage-13 script \"Stage13\": an empty stand-in attached");
}
BENCHMARK(BM_StageStart13)->Unit(benchmark::kMillisecond);

}  // namespace
