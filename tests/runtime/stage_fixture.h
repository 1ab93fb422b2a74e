// Test fixture of the stage scene: a scene "Game" built in code with the stage root, the
// installer, the controllers, seven area pages with recording area scripts, the window groups and
// the replay over the fixture sheets; stage scripts "Stage" + n that record their hooks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/bundles.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/ads/wait_adview.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/http_csv_loader.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "runtime/stage/game.h"
#include "runtime/stage/provider_installer.h"
#include "stages/stage/stage_query.h"
#include "tests/engine/probe.h"
#include "tests/fixtures/game_data_fixture.h"

namespace stagetest {

using enginetest::Journal;
using Lines = std::vector<std::string>;

inline Journal& journal(eng::Engine& engine) {
  return engine.service<Journal>();
}

inline eng::SpritePtr named_sprite(const std::string& name) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = name;
  return sprite;
}

// An area screen that records the calls of the stage root.
class AreaProbe : public game::ABCDEFG {
  ENGINE_CLASS(AreaProbe, game::ABCDEFG)

 public:
  void OnShowScreen() override { journal(engine()).add("OnShowScreen " + object().name()); }
  void InitDataSource() override { journal(engine()).add("InitDataSource " + object().name()); }
  void OnAttachScript() override { journal(engine()).add("OnAttachScript " + object().name()); }
};

// Stands in for the campfire script that the installer binds by class name.
class c_fire_pit : public eng::Behaviour {
  ENGINE_CLASS(c_fire_pit, eng::Behaviour)
};

// The stage scripts record their creation step and the stage root's "ScreenOffset" call, with
// what the set-up had done by then.
class StageProbe : public eng::Behaviour {
  ENGINE_CLASS(StageProbe, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<StageProbe>& c) {
    c.inject("gameController", &StageProbe::gameController)
        .inject("screenController", &StageProbe::screenController)
        .op("ScreenOffset", &StageProbe::ScreenOffset);
  }
  eng::Ref<game::GameController> gameController;
  eng::Ref<game::ScreenController> screenController;

  void ScreenOffset() {
    journal(engine()).add("ScreenOffset " + class_name() + " section " +
                          std::to_string(screenController->currentSection));
  }

 protected:
  void awake() override {
    journal(engine()).add("awake " + class_name() +
                          (gameController ? " injected" : " not injected"));
  }
  void start() override { journal(engine()).add("start " + class_name()); }
};

#define STAGE_PROBE(Name)          \
  class Name : public StageProbe { \
    ENGINE_CLASS(Name, StageProbe) \
  };
STAGE_PROBE(Stage0)
STAGE_PROBE(Stage1)
STAGE_PROBE(Stage3)
STAGE_PROBE(Stage6)
STAGE_PROBE(Stage7)
STAGE_PROBE(Stage13)
STAGE_PROBE(Stage49)
#undef STAGE_PROBE

// A script on "GAME" that is not a stage script.
class Keeper : public eng::Behaviour {
  ENGINE_CLASS(Keeper, eng::Behaviour)
};

class StageSceneTest : public testsupport::GameDataTest {
 protected:
  // The start-up timeline is checked at a frame time that sums exactly: 2.0 s are 128 frames
  // and a 0.1 s wait ends after 7 frames.
  static constexpr double kFrame = 1.0 / 64.0;

  StageSceneTest() {
    engine.keep_across_loads(*engine.find("Database"));
    auto assets = testsupport::sheets_in(testsupport::fixture_sheets_dir());
    game::SheetImporter::create_tables(db(), engine.log());
    game::SheetImporter::import(db(), assets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                engine.log());
    game::SheetImporter::import(db(), assets["sheets/PROGRESS.csv"], "ProgressDataSource",
                                engine.log());
    engine.service<eng::Bundles>().add(testsupport::resource_bundle(std::move(assets)));
    engine.log().start_capture();
    engine.log().set_echo(false);
    auto& registry = engine.registry();
    registry.add<Stage0>();
    registry.add<Stage1>();
    registry.add<Stage3>();
    registry.add<Stage6>();
    registry.add<Stage7>();
    registry.add<Stage13>();
    registry.add<Stage49>();
    engine.set_scene_source({[](const std::string& name) { return name == "Game"; },
                             [this](eng::Engine&, const std::string&) { build(); }});
  }

  // Starts stage `stage` (none: no stage manager) and steps the loading frame.
  void load(std::optional<int> stage) {
    if (stage) {
      if (!holder)
        holder = &engine.create_object("StageManager").add_component<game::StageManager>();
      holder->stageno = *stage;
    }
    engine.load_scene("Game");
    frame(kFrame);
  }
  // Steps frames until the stage script is attached (at most `limit`); the frame count then.
  uint64_t run_until_attached(int limit = 400) {
    for (int i = 0; i < limit && !attached(); ++i) frame(kFrame);
    return engine.time().frame_count() - load_frame_;
  }
  bool attached() const {
    if (!root || !holder) return false;
    eng::Component* script =
        root->object().get_component("Stage" + std::to_string(holder->stageno));
    return script && !script->destroy_pending();
  }

  // The scene objects; built by `build` in the scene's build scope.
  void build() {
    load_frame_ = engine.time().frame_count();
    auto& e = engine;
    auto& controller = e.create_object("Controller");
    director =
        &e.create_object("GameController", &controller).add_component<game::GameController>();
    items = &e.create_object("ItemController", &controller).add_component<game::ItemController>();
    hints = &e.create_object("HintController", &controller).add_component<game::HintController>();
    upwin = &e.create_object("UpwinController", &controller).add_component<game::UpwinController>();
    upitem =
        &e.create_object("UpitemController", &controller).add_component<game::UpitemController>();
    pager =
        &e.create_object("ScreenController", &controller).add_component<game::ScreenController>();
    serif = &e.create_object("SerifController", &controller).add_component<game::SerifController>();

    // The chapter card, the header and the area label.
    auto& card = e.create_object("ChapterWindow");
    e.create_object("st", &card).add_component<eng::Text>();
    e.create_object("ChapterText", &card).add_component<eng::Text>();
    director->ChapterWindow = card;
    auto& header = e.create_object("UIHeader");
    e.create_object("Text", &e.create_object("Terms", &header)).add_component<eng::Text>().text =
        "scene text";
    auto& label = e.create_object("map");
    e.create_object("Text", &label).add_component<eng::Text>();
    auto& rain = e.create_object("Rain");
    rain.set_active(false);
    auto& wait = e.create_object("WaitAdview");
    wait.add_component<game::WaitAdview>();
    wait.set_active(false);

    // Pages A to G on the area view, each with a recording area script; page C holds the
    // campfire. One page has no area script.
    auto& view = e.create_object("Screen");
    auto& content = e.create_object("Content", &view);
    e.create_object("Evacuation", &view);
    for (const char* letter : {"A", "B", "C", "D", "E", "F", "G"}) {
      auto& page = e.create_object(letter, &content);
      if (std::string(letter) != "F") page.add_component<AreaProbe>();
      pager->settings.push_back({eng::Ref<eng::SceneObject>(page), letter, ""});
    }
    e.create_object("c_fire_pit", content.find_child("C")).add_component<c_fire_pit>();

    // The window groups, bound as the window stack binds them when it starts.
    auto& windows = e.create_object("UPWindow");
    auto& up_window = e.create_object("UpWindow", &windows);
    e.create_object("Show", &up_window);
    auto& hiddens = e.create_object("Hiddens", &up_window);
    e.create_object("Back", &up_window);
    eng::Ref<eng::SceneObject>* groups[] = {&upwin->WinA, &upwin->WinB, &upwin->WinC, &upwin->WinD,
                                            &upwin->WinE, &upwin->WinF, &upwin->WinG};
    for (int i = 0; i < 7; ++i) {
      *groups[i] = e.create_object(std::string("Win") + static_cast<char>('A' + i), &hiddens);
    }
    auto& up_item = e.create_object("UpItem", &e.create_object("UpItemCanvas"));
    for (const char* part : {"Show", "Hiddens", "Close"}) e.create_object(part, &up_item);
    auto& deny = e.create_object("DenyScreen");
    deny.set_active(false);
    for (const Window& w : windows_) {
      auto& win = e.create_object(w.name, (*groups[w.group]).get());
      win.add_component<eng::Image>().sprite = named_sprite("day");
      for (const char* part : {"obj1", "obj2", "obj3"}) e.create_object(part, &win);
    }

    // The replay and the stage root.
    auto& utili = e.create_object("Utili");
    auto* loader = &utili.add_component<game::HttpCsvLoader>();
    loader->dbManager = db_manager;
    auto* replay = &e.create_object("StageQuery", &utili).add_component<game::Stage_query>();
    auto& game_object = e.create_object("GAME");
    for (const std::string& script : game_scripts_) game_object.add_component(script);
    root = &game_object.add_component<game::Game>();
    replay->game = eng::Ref<eng::Component>(root);
    root->WaitAdView = wait;
    root->Header = header;
    root->map = label;
    root->Rain = rain;
    root->NightSettings = night_;

    auto& installer = e.create_object("Installer").add_component<game::ProviderInstaller>();
    installer.gameController = director;
    installer.itemController = items;
    installer.hintController = hints;
    installer.upwinController = upwin;
    installer.upitemController = upitem;
    installer.screenController = pager;
    installer.serifController = serif;
    installer.screens = {eng::Ref<eng::SceneObject>(view)};
    installer.upWindow = up_window;
    installer.upItem = up_item;
    installer.denyScreen = deny;
    installer.queryManager = query;
    installer.httpCsvLoader = loader;
    installer.stageQuery = replay;
    installer.ui = header;
    installer.moveArea = label;
    installer.rain = rain;
  }

  std::string text(const char* path) const {
    eng::SceneObject* object = engine.find(path, true);
    eng::Text* shown = object ? object->get_component<eng::Text>() : nullptr;
    return shown ? shown->text : "<none>";
  }

  // Scene options, set before `load`.
  struct Window {
    int group;
    std::string name;
  };
  std::vector<Window> windows_;
  std::vector<game::NightSetting> night_;
  std::vector<std::string> game_scripts_;

  game::StageManager* holder = nullptr;
  game::Game* root = nullptr;
  game::GameController* director = nullptr;
  game::ItemController* items = nullptr;
  game::HintController* hints = nullptr;
  game::UpwinController* upwin = nullptr;
  game::UpitemController* upitem = nullptr;
  game::ScreenController* pager = nullptr;
  game::SerifController* serif = nullptr;
  uint64_t load_frame_ = 0;
};

}  // namespace stagetest
