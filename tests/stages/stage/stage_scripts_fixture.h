// Test fixture of the stage scripts: the shipped stage scene "Game" with the game's classes, the
// shipped sheets plus the dialogue blocks the scripts start, a stage started up to the frame after
// its script is attached, and a probe on "GAME" that records the clear messages.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/bundles.h"
#include "engine/assets/preferences.h"
#include "engine/reflect/dispatch.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/register_runtime.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/scroll_snap.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "areas/register_areas.h"
#include "stages/register_stages.h"
#include "tests/fixtures/game_data_fixture.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/scene_queries.h"

namespace stagescripts {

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

class StageScriptTest : public testsupport::GameDataTest, public testsupport::SceneQueries {
 protected:
  // The blocks the stage scripts start, each with one line.
  static constexpr const char* kBlocks =
      "STAGE1_入口_神社の人,,,,,,神社的人在入口。,,\n終了,,,,,,,,\n"
      "STAGE4_お箸入手,,,,,,拿到了筷子。,,\n終了,,,,,,,,\n"
      "STAGE5_道調理具準備,,,,,,准备好了厨具。,,\n終了,,,,,,,,\n";

  StageScriptTest() : SceneQueries(engine) {
    engine.keep_across_loads(*engine.find("Database"));
    engine.log().start_capture();
    engine.log().set_echo(false);
    game::register_runtime_classes(engine.registry());
    game::register_stages_classes(engine.registry());
    game::register_areas_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    auto assets = testsupport::sheets_in(testsupport::content_sheets_dir());
    std::string& dialogue = assets["sheets/STAGE.csv"];
    if (!dialogue.empty() && dialogue.back() != '\n') dialogue += '\n';
    dialogue += kBlocks;
    import_sheets(assets);
    engine.service<eng::Bundles>().add(testsupport::resource_bundle(std::move(assets)));
    testsupport::add_shipped_scene(engine.service<eng::SceneLoader>(), "Game");
    // No first-get tutorial over the tests' pick-ups.
    engine.service<eng::Preferences>().set_int(game::ItemController::kTutorialFirstGetKey, 1);
  }

  // Loads the scene for `stage` and steps until its stage script is attached, then one frame
  // more so that the script's first-frame step has run.
  void start(int stage) {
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
    frame();
    director = component<game::GameController>("Controller/GameController");
    pager = component<game::ScreenController>("Controller/ScreenController");
    upwin = component<game::UpwinController>("Controller/UpwinController");
    items = component<game::ItemController>("Controller/ItemController");
    probe = &game_object()->add_component<ClearProbe>();
  }

  eng::SceneObject* game_object() const { return engine.find("GAME", true); }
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
