// Test fixture of the area scripts: the shipped stage scene started as a given stage (from the
// stage scripts' fixture), rows for the items whose rows the item scripts bring, and small steps
// the tests share: carry and select an item, click an object's button, read the dialogue.
#pragma once

#include <string>

#include "engine/ui/controls/button.h"
#include "runtime/data/sheet_importer.h"
#include "runtime/stage/game.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace areatest {

// Empty stage scripts for the later stages whose own scripts are not in this build, so that a
// stage start there attaches a script and the director learns the stage number.
#define AREATEST_STAGE(Name)           \
  class Name : public eng::Behaviour { \
    ENGINE_CLASS(Name, eng::Behaviour) \
  };
AREATEST_STAGE(Stage6)
AREATEST_STAGE(Stage7)
AREATEST_STAGE(Stage8)
AREATEST_STAGE(Stage9)
AREATEST_STAGE(Stage10)
AREATEST_STAGE(Stage11)
AREATEST_STAGE(Stage12)
AREATEST_STAGE(Stage13)
#undef AREATEST_STAGE

class AreaScriptTest : public stagescripts::StageScriptTest {
 protected:
  AreaScriptTest() {
    add_missing_stage<Stage6>();
    add_missing_stage<Stage7>();
    add_missing_stage<Stage8>();
    add_missing_stage<Stage9>();
    add_missing_stage<Stage10>();
    add_missing_stage<Stage11>();
    add_missing_stage<Stage12>();
    add_missing_stage<Stage13>();
    game::SheetImporter::import(db(),
                                std::string(testsupport::kObjectHeader) +
                                    "鍵3,item_car_key3,,F,Get,\n"
                                    "鉄筋,item_rebar,,F,Get,\n"
                                    "ケーブル,item_cable,,F,Get,\n"
                                    "薪,item_firewood,,D,Get,\n"
                                    "斧,item_axe,,D,Get,\n"
                                    "チェーンソー,item_chainsaw,,F,Get,\n"
                                    "工具箱,item_toolbox_open,,B,Get,\n",
                                "ObjectDataSource", engine.log());
  }

  template <typename S>
  void add_missing_stage() {
    if (!engine.registry().find(S::kClassName)) engine.registry().add<S>();
  }

  // Starts the stage scene as `stage` (whether or not that stage has its script yet) and steps
  // until its set-up is done and the object restores have run.
  void start(int stage) {
    auto* holder = engine.find_component<game::StageManager>();
    if (!holder) holder = &engine.create_object("StageManager").add_component<game::StageManager>();
    holder->stageno = stage;
    engine.load_scene("Game");
    frame();
    for (int i = 0; i < 400; ++i) {
      auto* root = component<game::Game>("GAME");
      if (root && root->AllowExecInit) break;
      frame();
    }
    frames(5);
    director = component<game::GameController>("Controller/GameController");
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    items = component<game::ItemController>("Controller/ItemController");
    ASSERT_EQ(director->StageNo, stage);
    // The tent stages start in the tent; these tests look at the front areas.
    if (pager->currentSection != 0) {
      pager->ScrollSnapReload(0);
      frames(2);
    }
  }

  // Opens the window `name` of area `letter` on the window stack, as a tap there would.
  void open_window(const std::string& letter, const std::string& name) {
    upwin->setCurrentScreen(letter);
    upwin->push(name);
    frame();
  }

  // The item goes into the bar silently and is selected.
  void carry(const std::string& item, bool select = true) {
    items->ItemGet(item, {}, false);
    if (select) items->ItemFocusObj = carried(item);
  }
  eng::SceneObject* carried(const std::string& item) const {
    for (const auto& box : items->ItemBoxs) {
      if (eng::SceneObject* icon = box ? box->find_child(item) : nullptr) return icon;
    }
    return nullptr;
  }
  void deselect() { items->ItemFocusObj = nullptr; }
  // Clicks the button of the object at `path`; false when it has none.
  bool click(const std::string& path) {
    auto* button = component<eng::Button>(path);
    if (!button) return false;
    button->click();
    return true;
  }
  std::string state(const std::string& key) { return query->GetObjectData(key); }
  // Steps until the dialogue shows `line` in full.
  bool dialogue_shows(const std::string& line, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      if (shown("UI/SerifArea") && text("UI/SerifArea/Text") == line) return true;
      frame();
    }
    return false;
  }
  // Ends the dialogue on show so that the next line starts from a closed dialogue.
  void close_dialogue() {
    for (int i = 0; i < 6 && shown("UI/SerifArea"); ++i) {
      frames(40);
      click("UI/SerifArea/Tap_area");
      frame();
    }
  }
  static constexpr const char* kPageA = "UI/Screen/Content/A/";
  static constexpr const char* kPageB = "UI/Screen/Content/B/";
  static constexpr const char* kPageC = "UI/Screen/Content/C/";
  static constexpr const char* kWinA = "UPWindow/UpWindow/Hiddens/WinA/";
  static constexpr const char* kWinB = "UPWindow/UpWindow/Hiddens/WinB/";
  static constexpr const char* kWinC = "UPWindow/UpWindow/Hiddens/WinC/";
  static constexpr const char* kShow = "UPWindow/UpWindow/Show/";
};

}  // namespace areatest
