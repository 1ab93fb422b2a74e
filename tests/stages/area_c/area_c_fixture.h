// Fixture of area C's scripts: the shipped stage scene at any stage, started until the object
// restores have run, with helpers to select an item and to press a button.
#pragma once

#include <string>

#include "runtime/data/query_manager.h"
#include "runtime/stage/game.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace areac {

class AreaCTest : public stagescripts::StageScriptTest {
 protected:
  static constexpr const char* kPage = "UI/Screen/Content/C";
  static constexpr const char* kWinC = "UPWindow/UpWindow/Hiddens/WinC";
  static constexpr const char* kShow = "UPWindow/UpWindow/Show";

  // Loads the scene for `stage` and steps until the restores
  // of the object scripts have run.
  void open_stage(int stage) {
    auto* holder = engine.find_component<game::StageManager>();
    if (!holder) holder = &engine.create_object("StageManager").add_component<game::StageManager>();
    holder->stageno = stage;
    engine.load_scene("Game");
    frame();
    auto ready = [this] {
      auto* root = component<game::Game>("GAME");
      return root && root->AllowExecInit;
    };
    director = component<game::GameController>("Controller/GameController");
    auto attached = [this, stage, ready] {
      return ready() && director && director->StageNo == stage;
    };
    for (int i = 0; i < 400 && !attached(); ++i) frame();
    ASSERT_TRUE(attached());
    // The restore gates open on the frames after.
    frames(5);
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    items = component<game::ItemController>("Controller/ItemController");
    // The tent stages start in the tent; these tests look at the front area.
    if (pager && pager->currentSection != 0) {
      pager->ScrollSnapReload(0);
      frames(2);
    }
  }

  // Opens a window of area C as a tap on its opener would.
  void open_window(const std::string& name) {
    upwin->setCurrentScreen("C");
    upwin->push(name);
    frames(40);
  }
  // Puts the item into the bar silently and selects it.
  void carry(const std::string& item, bool select = true) {
    items->ItemGet(item, {}, false);
    frame();
    if (!select) return;
    for (const auto& box : items->ItemBoxs) {
      if (eng::SceneObject* icon = box ? box->find_child(item) : nullptr) items->ItemUse(icon);
    }
  }
  // Runs the click listeners of the button on the object at `path`.
  void click(const std::string& path) {
    auto* button = component<eng::Button>(path);
    ASSERT_NE(button, nullptr) << path;
    button->click();
    frame();
  }
  std::string state(const std::string& key) { return query->GetObjectData(key); }
  void state_write(const std::string& key, const std::string& value) {
    query->UpdObjectData(key, value);
  }
  // Taps the dialogue on until it closes.
  void dismiss() {
    for (int i = 0; i < 20 && shown("UI/SerifArea"); ++i) {
      frames(40);
      if (auto* tap = component<eng::Button>("UI/SerifArea/Tap_area")) tap->click();
      frames(20);
    }
  }
  // Steps until the dialogue area shows a line containing `part` (at most `limit` frames).
  bool says(const std::string& part, int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (shown("UI/SerifArea") && text("UI/SerifArea/Text").find(part) != std::string::npos)
        return true;
      frame();
    }
    return false;
  }
};

}  // namespace areac
