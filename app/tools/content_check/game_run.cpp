// The set-up mirrors what the boot scene does on a first launch, without the boot scene.
#include "app/tools/content_check/game_run.h"

#include <unistd.h>

#include <random>

#include "app/class_lists.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundles.h"
#include "engine/assets/paths.h"
#include "engine/reflect/class_registry.h"
#include "engine/scene/scene_loader.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/db_manager.h"
#include "runtime/data/query_manager.h"
#include "runtime/data/sheet_importer.h"

namespace content_check {

namespace {

// The overload of create_directories used here returns false when the folder already exists, so
// the loop draws another number until this call has made the folder itself. Process 412 drawing 7
// gets "tivu-content-check-412-7". A file system error throws instead of looping.
std::filesystem::path fresh_folder() {
  std::random_device rd;
  for (;;) {
    auto path =
        std::filesystem::temp_directory_path() /
        ("tivu-content-check-" + std::to_string(::getpid()) + "-" + std::to_string(rd() % 1000000));
    if (std::filesystem::create_directories(path)) return path;
  }
}

// Messages that reach every stage script without a sheet entry: not dialogue events.
const std::set<std::string> kStageHooks = {"ScreenOffset",        "SerifShowBeginrow",
                                           "SerifShowNowrow",     "SerifShowFinishrow",
                                           "SerifAreaCloseEvent", "EscapeClearEvent"};

}  // namespace

// The folder is made in the initialiser list because data_dir_ is declared before engine_, so the
// path is ready before the body hands it to the engine's paths. That happens ahead of the database
// component being added.
GameRun::GameRun(const Content& content) : data_dir_(fresh_folder()) {
  engine_.log().set_enabled(true);
  engine_.log().set_echo(false);
  engine_.log().start_capture();
  engine_.service<eng::Paths>().set_data_dir(data_dir_);
  tivu::register_game_classes(engine_.registry());

  eng::SceneObject& holder = engine_.create_object("Database");
  auto& db = holder.add_component<game::DbManager>();
  auto& query = holder.add_component<game::QueryManager>();
  query.dbManager = &db;
  // start_stage_scene loads "Game" later; the holder has to outlive that load, or the tables
  // filled below would go with it.
  engine_.keep_across_loads(holder);
  game::SheetImporter::create_tables(db.database(), engine_.log());
  const std::pair<const char*, const char*> tables[] = {{"SAVEDATA", "SaveDataSource"},
                                                        {"OBJECTDATA", "ObjectDataSource"},
                                                        {"PROGRESS", "ProgressDataSource"}};
  // Only these three sheets become tables. The lookup uses at(), so a missing one throws
  // std::out_of_range out of the constructor.
  for (const auto& [sheet, table] : tables)
    game::SheetImporter::import(db.database(), content.sheets.at(sheet), table, engine_.log());

  // Every sheet goes into the bundle, the imported ones too, keyed by its path there: HINT becomes
  // "sheets/HINT.csv".
  std::map<std::string, std::string> sheets;
  for (const auto& [name, text] : content.sheets) sheets["sheets/" + name + ".csv"] = text;
  auto& bundles = engine_.service<eng::Bundles>();
  bundles.add(std::make_unique<eng::Bundle>("myresources", std::move(sheets)));
  bundles.add(std::make_unique<eng::Bundle>(
      "sprites", std::map<std::string, std::string>{{"sprites.json", content.sprites}}));

  auto& loader = engine_.service<eng::SceneLoader>();
  for (const auto& [path, text] : content.prefabs)
    loader.add_prefab(path, path + std::string(eng::SceneLoader::kPrefabSuffix), text);
  for (const auto& [name, text] : content.scenes)
    loader.add_scene(name, name + std::string(eng::SceneLoader::kSceneSuffix), text);
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
GameRun::~GameRun() {
  std::error_code ignored;
  std::filesystem::remove_all(data_dir_, ignored);
}

void GameRun::start_stage_scene(int stage) {
  // A later call finds the manager made earlier and only changes its number. The number is set
  // before the load so that the scene starts with the right stage.
  auto* holder = engine_.find_component<game::StageManager>();
  if (!holder) holder = &engine_.create_object("StageManager").add_component<game::StageManager>();
  holder->stageno = stage;
  engine_.load_scene("Game");
  engine_.advance(2.5);
}

// A throwaway engine is enough, since only its class registry is read. The names are copied into
// the result before the engine goes.
std::map<int, std::set<std::string>> registered_stage_events() {
  eng::Engine engine;
  tivu::register_game_classes(engine.registry());
  std::map<int, std::set<std::string>> events;
  for (int stage = 1; stage <= 13; ++stage) {
    const eng::ClassInfo* info = engine.registry().find("Stage" + std::to_string(stage));
    // A stage without a registered class gets no entry, and neither does one whose operations are
    // all hooks, because events[stage] is created by the first insert.
    if (!info) continue;
    for (const eng::Operation* op : info->operations())
      if (!kStageHooks.contains(op->name)) events[stage].insert(op->name);
  }
  return events;
}

std::set<std::string> registered_item_scripts() {
  eng::Engine engine;
  tivu::register_game_classes(engine.registry());
  std::set<std::string> names;
  for (const eng::ClassInfo* info : engine.registry().all())
    if (info->name().starts_with("item_")) names.insert(info->name());
  return names;
}

}  // namespace content_check
