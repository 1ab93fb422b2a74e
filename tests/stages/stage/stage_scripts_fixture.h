// Test fixture of the stage scripts: the shipped stage scene "Game" with the game's classes, the
// shipped sheets plus the dialogue blocks the scripts start, a stage started up to the frame after
// its script is attached, and a probe on "GAME" that records the clear messages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "areas/register_areas.h"
#include "engine/assets/bundles.h"
#include "engine/assets/preferences.h"
#include "engine/reflect/dispatch.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/objects/abcdefg.h"
#include "areas/register_areas.h"
#include "runtime/register_runtime.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/scroll_snap.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "areas/register_areas.h"
#include "stages/register_stages.h"
#include "tests/fixtures/shipped_game_fixture.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/scene_queries.h"

namespace stagescripts {

// An area screen for a page that has none yet, so that the window stack pushes from a started
// screen.
class AreaStandIn : public game::ABCDEFG {
  ENGINE_CLASS(AreaStandIn, game::ABCDEFG)

 public:
  void OnShowScreen() override {}
};

// Records the messages of a clear that reach "GAME".
class ClearProbe : public eng::Behaviour {
  ENGINE_CLASS(ClearProbe, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<ClearProbe>& c) {
    c.op("EscapeClearEvent", &ClearProbe::EscapeClearEvent)
        .op("SerifAreaCloseEvent", &ClearProbe::SerifAreaCloseEvent);
  }
  void EscapeClearEvent() { heard.push_back("EscapeClearEvent"); }
  void SerifAreaCloseEvent() { heard.push_back("SerifAreaCloseEvent"); }
  std::vector<std::string> heard;
};

class StageScriptTest : public testsupport::ShippedGameTest, public testsupport::SceneQueries {
 protected:
  // The blocks the stage scripts start, each with one line.
  static constexpr const char* kBlocks =
      "STAGE1_入口_神社の人,,,,,,神社的人在入口。,,\n終了,,,,,,,,\n"
      "STAGE4_お箸入手,,,,,,拿到了筷子。,,\n終了,,,,,,,,\n"
      "STAGE5_道調理具準備,,,,,,准备好了厨具。,,\n終了,,,,,,,,\n";
  static constexpr const char* kNightBlocks =
      "STAGE6_菜单,,,,,,${replace}培根，${replace}牛排。,,\n終了,,,,,,,,\n"
      "STAGE6_3品目完成,,,,,,做好三道菜了。,,\n終了,,,,,,,,\n"
      "STAGE6_調理後,,,,,,大家开饭啦。,,\n終了,,,,,,,,\n"
      "STAGE8_コーヒーミル,,,,,,要找到磨豆机。,,\n終了,,,,,,,,\n"
      "STAGE9_車鍵なし初回,,,,,,车门锁着。,,\n終了,,,,,,,,\n"
      "STAGE9_ボードへ移動,,,,,,来到留言板前。,,\n終了,,,,,,,,\n"
      "STAGE10_焚き火が弱く,,,,,,火变小了。,,\n終了,,,,,,,,\n"
      "STAGE12_本読み終わり,,,,,,书读完了。,,\n終了,,,,,,,,\n"
      "STAGE13_就寝,,,,,,该睡觉了。,,\n終了,,,,,,,,\n";

  StageScriptTest() : SceneQueries(engine) {
    auto assets = shipped_sheets();
    // Right after the header, so that the tests' blocks are the ones found even where the shipped
    // dialogue has blocks of the same keys.
    std::string& dialogue = assets["sheets/STAGE.csv"];
    const size_t body = dialogue.find('\n') == std::string::npos ? dialogue.size()
                                                                   : dialogue.find('\n') + 1;
    dialogue.insert(body, std::string(kBlocks) + kNightBlocks);
    install_shipped_game(std::move(assets));
    // No first-get tutorial over the tests' pick-ups.
    engine.service<eng::Preferences>().set_int(game::ItemController::kTutorialFirstGetKey, 1);
  }

  // Loads the scene for `stage` and steps until its stage script is attached, then one frame
  // more so that the script's first-frame step has run. `place` runs in between: content the
  // script finds at its first frame.
  void start(int stage, const std::function<void()>& place = {}) {
    // The stage-number holder survives the loads: a later start sets it again.
    auto* holder = engine.find_component<game::StageManager>();
    if (!holder) holder = &engine.create_object("StageManager").add_component<game::StageManager>();
    holder->stageno = stage;
    engine.load_scene("Game");
    frame();
    const std::string name = "Stage" + std::to_string(stage);
    for (int i = 0; i < 400 && !game_object()->get_component(name); ++i) frame();
    script = game_object()->get_component(name);
    ASSERT_NE(script, nullptr) << name;
    upwin = component<game::UpwinController>("Controller/UpwinController");
    if (place) place();
    frame();
    director = component<game::GameController>("Controller/GameController");
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    items = component<game::ItemController>("Controller/ItemController");
    probe = &game_object()->add_component<ClearProbe>();
  }

  eng::SceneObject* game_object() const { return engine.find("GAME", true); }
  // Whether one of the item bar's ten boxes holds the icon of `item` (the earlier stages' items
  // put back at the stage start take the first boxes).
  bool carried(const std::string& item) const {
    for (int i = 0; i < 10; ++i) {
      if (find("UI/Itembox/box" + std::to_string(i) + "/" + item)) return true;
    }
    return false;
  }
  // Makes the area of `letter` the one the window stack pushes from (its page given a started
  // area screen when it has none).
  void show_area(const std::string& letter) {
    eng::SceneObject* page = find("UI/Screen/Content/" + letter);
    if (!page) page = find("UI/Screen/Evacuation/" + letter);
    if (page && !page->get_component<game::ABCDEFG>()) {
      page->add_component<AreaStandIn>();
      frame();
    }
    upwin->setCurrentScreen(letter);
  }
  // Steps until the dialogue area shows `line` whole (at most `limit` frames).
  bool dialogue_shows(const std::string& line, int limit = 60) {
    for (int i = 0; i < limit; ++i) {
      if (shown("UI/SerifArea") && text("UI/SerifArea/Text") == line) return true;
      frame();
    }
    return false;
  }
  // Taps the dialogue on until its area closes (at most `limit` taps).
  void close_dialogue(int limit = 10) {
    for (int i = 0; i < limit && shown("UI/SerifArea"); ++i) {
      frames(30);
      if (auto* tap = component<eng::Button>("UI/SerifArea/Tap_area"); tap && shown("UI/SerifArea/Tap_area"))
        tap->click();
      frame();
    }
  }
  // The row the area view shows.
  int view_row() const {
    auto* snap = component<game::ScrollSnap>("UI/Screen");
    return snap ? snap->CurrentIndex() : -1;
  }
  // Sends a stage event or message to "GAME" as the dialogue does.
  int send(const std::string& operation, const std::vector<eng::Value>& args = {}) {
    return eng::send_message(engine, "GAME", operation, args).reached;
  }

  eng::Component* script = nullptr;
  game::GameController* director = nullptr;
  game::ScreenController* pager = nullptr;
  game::UpwinController* upwin = nullptr;
  game::ItemController* items = nullptr;
  ClearProbe* probe = nullptr;
};

}  // namespace stagescripts
