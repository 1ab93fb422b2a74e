// Test fixture of the areas D to G: the shipped stage scene "Game" with every game class and the
// shipped sheets (plus object rows for the items the scripts read and write), started as a chosen
// stage with chosen saved states, up to the frame in which the object restores have run. The
// chapter card and the start blocker are put away as the player's tap would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "areas/register_areas.h"
#include "engine/assets/bundles.h"
#include "engine/assets/preferences.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/csv_reader.h"
#include "runtime/data/query_manager.h"
#include "runtime/register_runtime.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "stages/register_stages.h"
#include "tests/fixtures/shipped_game_fixture.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/scene_queries.h"

namespace areastest {

using States = std::vector<std::pair<std::string, std::string>>;

inline constexpr const char* kPageD = "UI/Screen/Content/D";
inline constexpr const char* kWinD = "UPWindow/UpWindow/Hiddens/WinD";
inline constexpr const char* kWinE = "UPWindow/UpWindow/Hiddens/WinE";
inline constexpr const char* kWinF = "UPWindow/UpWindow/Hiddens/WinF";
inline constexpr const char* kShown = "UPWindow/UpWindow/Show";

class AreaTest : public testsupport::ShippedGameTest, public testsupport::SceneQueries {
 protected:
  // Rows of the items whose states the scripts write (the item scripts' rows in the game).
  static constexpr const char* kItemRows =
      "巣箱,item_2f_hako,,F,Get,\n"
      "2F鍵,item_2f_key,,F,Get,\n"
      "メモ,item_point_memo,,D,Get,\n"
      "スポンジ2,item_sponge2,,E,Get,\n"
      "スポンジ,item_sponge,,E,Get,\n"
      "洗剤,item_detergent,,E,Get,\n"
      "薪2,item_firewood2,,B,Use,\n"
      "水筒,item_water_bottle,,D,Use,\n";

  AreaTest() : SceneQueries(engine) {
    auto assets = shipped_sheets();
    dialogue = game::CSVReader::ParseCSV(assets["sheets/STAGE.csv"]);
    std::string& objects = assets["sheets/OBJECTDATA.csv"];
    if (!objects.empty() && objects.back() != '\n') objects += '\n';
    objects += kItemRows;
    install_shipped_game(std::move(assets));
    engine.service<eng::Preferences>().set_int(game::ItemController::kTutorialFirstGetKey, 1);
  }

  // Starts `stage` with `states` saved after the stage start's reset and replay, and steps until
  // the restores have run.
  void start(int stage, const States& states = {}) {
    auto* holder = engine.find_component<game::StageManager>();
    if (!holder) holder = &engine.create_object("StageManager").add_component<game::StageManager>();
    holder->stageno = stage;
    engine.load_scene("Game");
    frame();
    scene_query = component<game::QueryManager>("Utili/DB Manager");
    ASSERT_NE(scene_query, nullptr);
    for (const auto& [key, value] : states) scene_query->UpdObjectData(key, value);
    engine.advance(2.3);
    ASSERT_TRUE(logged("Game: set-up of stage " + std::to_string(stage) + " done"));
    find("UI/ChapterWindow")->set_active(false);
    if (eng::SceneObject* blocker = find("UI/StartBlocker")) engine.destroy(*blocker);
    frames(2);
    director = component<game::GameController>("Controller/GameController");
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    items = component<game::ItemController>("Controller/ItemController");
    ASSERT_EQ(director->StageNo, stage);
  }

  // Moves the pager to a page and lets the move end.
  void go(int section, int row) {
    pager->SwitchScreen(section, row);
    engine.advance(0.6);
  }

  // A press and release at the middle of the object through the hit test; false when the object
  // is not shown or the press hit something else. The dialogue line is cleared first so that `said` sees only what the tap plays.
  bool tap(const std::string& path) {
    dismiss_dialogue();
    eng::SceneObject* object = find(path);
    if (!object || !object->active_in_hierarchy()) return false;
    clear_line();
    const std::string target = object->path();
    auto& pointer = engine.service<eng::PointerInput>();
    eng::apply_layouts(engine);  // the pages stand where the hit test will find them
    pointer.tap(eng::world_center(*object));
    frame();
    eng::SceneObject* hit = pointer.last_press() ? pointer.last_press()->hit.get() : nullptr;
    bool reached = false;
    for (eng::SceneObject* o = hit; o && !reached; o = o->parent()) reached = o == object;
    const std::string hit_path = pointer.last_press() ? pointer.last_press()->hit_path : "";
    engine.advance(0.6);
    reached = reached || hit_path.starts_with(target);  // the press may have destroyed it
    EXPECT_TRUE(reached) << "the press on " << target << " hit " << hit_path;
    return reached;
  }

  // Taps the dialogue away, as the player does, when a line is on show.
  void dismiss_dialogue() {
    auto& pointer = engine.service<eng::PointerInput>();
    // A tap while a line types shows it whole; a five-line block takes ten taps.
    for (int i = 0; i < 12 && shown("UI/SerifArea/Tap_area"); ++i) {
      pointer.tap(eng::world_center(*find("UI/SerifArea/Tap_area")));
      frame();
      engine.advance(0.5);
    }
  }
  // Closes every open window with the window stack's back button.
  void close_windows() {
    for (int i = 0; i < 6 && shown("UPWindow/UpWindow"); ++i) tap("UPWindow/UpWindow/Back");
  }

  // Opens a window of the area on show, as a tap on its opener does.
  void open(const std::string& window) {
    clear_line();
    upwin->push(window);
    engine.advance(0.6);
  }

  // The item goes into the bar quietly and becomes the selected item.
  void select(const std::string& item) {
    items->ItemGet(item, {}, false);
    for (const auto& box : items->ItemBoxs) {
      if (eng::SceneObject* icon = box ? box->find_child(item) : nullptr) items->ItemFocusObj = icon;
    }
  }
  bool carried(const std::string& item) const {
    for (const auto& box : items->ItemBoxs) {
      if (box && box->find_child(item)) return true;
    }
    return false;
  }

  void clear_line() {
    if (auto* line = component<eng::Text>("UI/SerifArea/Text")) line->text.clear();
  }
  // The first line of the block `key` in the shipped dialogue sheet.
  std::string line_of(const std::string& key) const {
    for (const auto& row : dialogue) {
      if (!row.empty() && row[0] == key && row.size() > 6) return row[6];
    }
    return "<no block " + key + ">";
  }
  // The line on show is the first of block `key` (empty key: no line was played).
  std::string said() const { return text("UI/SerifArea/Text"); }

  std::string sprite(const std::string& path) const {
    auto* image = component<eng::Image>(path);
    return image && image->sprite ? image->sprite->name : "<none>";
  }
  std::string stat(const std::string& key) const { return scene_query->GetObjectData(key); }

  game::SheetRows dialogue;
  game::QueryManager* scene_query = nullptr;
  game::GameController* director = nullptr;
  game::ScreenController* pager = nullptr;
  game::UpwinController* upwin = nullptr;
  game::ItemController* items = nullptr;
};

}  // namespace areastest
