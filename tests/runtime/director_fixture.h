// Test fixture of the stage director, the dialogue and the hints: a stage scene built in code
// with the three controllers, the area pager, the dialogue area with its typewriter, the chapter
// card, the result, menu and hint windows, the rain and a recording "GAME", over the sheets of
// tests/fixtures/director. Buttons are tapped as the pointer taps them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundles.h"
#include "engine/audio/audio_source.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frontend/scenes/menu.h"
#include "frontend/scenes/nextbtn.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/fade/fade_manager.h"
#include "tests/fixtures/game_data_fixture.h"

namespace directortest {

using Lines = std::vector<std::string>;

// Stands in for the stage root and the stage script on "GAME": records every hook it receives.
class RecordingGame : public eng::Behaviour {
  ENGINE_CLASS(RecordingGame, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<RecordingGame>& c) {
    c.op("SerifShowBeginrow", &RecordingGame::SerifShowBeginrow)
        .op("SerifShowNowrow", &RecordingGame::SerifShowNowrow)
        .op("SerifShowFinishrow", &RecordingGame::SerifShowFinishrow)
        .op("SerifAreaCloseEvent", &RecordingGame::SerifAreaCloseEvent)
        .op("EscapeClearEvent", &RecordingGame::EscapeClearEvent)
        .op("Sparkle", &RecordingGame::Sparkle);
  }
  void SerifShowBeginrow() { hooks.push_back("begin"); }
  void SerifShowNowrow(int row) { hooks.push_back("line " + std::to_string(row)); }
  void SerifShowFinishrow(int row) { hooks.push_back("finish " + std::to_string(row)); }
  void SerifAreaCloseEvent() { hooks.push_back("close"); }
  void EscapeClearEvent() { hooks.push_back("escape"); }
  void Sparkle() { hooks.push_back("Sparkle"); }
  // A method of the script that is not a registered public operation: no sheet reaches it.
  void Secret() { hooks.push_back("Secret"); }

  Lines take() { return std::exchange(hooks, {}); }
  Lines hooks;
};

class DirectorTest : public testsupport::GameDataTest {
 protected:
  // A frame time that sums exactly: 0.2 s are 12.8 frames, 1.0 s are 64.
  static constexpr double kFrame = 1.0 / 64.0;

  DirectorTest() {
    engine.keep_across_loads(*engine.find("Database"));
    auto assets = testsupport::sheets_in(sheets_dir());
    import_sheets(assets);
    engine.service<eng::Bundles>().add(testsupport::resource_bundle(std::move(assets)));
    engine.log().start_capture();
    engine.log().set_echo(false);
    eng::SceneObject& stage_holder = engine.create_object("StageManager");
    holder = &stage_holder.add_component<game::StageManager>();
    engine.keep_across_loads(stage_holder);
    // The scene loader installs its own scene source when first used: made before ours.
    engine.service<eng::SceneLoader>();
    // "Stage1" stands for the scenes that exist only by name: it loads empty.
    engine.set_scene_source({[](const std::string& name) {
                               return name == "Game" || name == "OpeningScene" || name == "Stage1";
                             },
                             [this](eng::Engine&, const std::string& name) {
                               if (name != "Stage1") build();
                             }});
  }

  static std::filesystem::path sheets_dir() {
    return std::filesystem::path(TIVU_SOURCE_DIR) / "tests" / "fixtures" / "director";
  }

  // Loads the scene and steps its loading frame and the first frame of its scripts.
  void load(const std::string& scene = "Game") {
    engine.load_scene(scene);
    frame(kFrame);
    frame(kFrame);
  }

  // What the stage root does when it attaches the stage script: the stage identity, the
  // dialogue sheet (which loads the hints) and the game part's readiness.
  void attach(int stage) {
    director->StageName = "STAGE" + std::to_string(stage);
    director->StageNo = stage;
    serif->loadSerif(stage);
    director->initGameComplete();
  }

  // Loads stage `stage` and steps until the chapter card takes taps.
  void ready(int stage = 1) {
    holder->stageno = stage;
    load();
    attach(stage);
    for (int i = 0; i < 20 && !card_tap()->active_self(); ++i) frame(kFrame);
  }

  // Loads the stage and opens it: card tapped, its fade and the pause after it stepped.
  void open(int stage = 1) {
    ready(stage);
    tap(card_tap());
    engine.advance(1.6, kFrame);
  }

  // A tap as the pointer delivers it: nothing on an inactive object or a button that is not
  // interactable. True when the button took it.
  bool tap(eng::SceneObject* object) {
    eng::Button* button = object ? object->get_component<eng::Button>() : nullptr;
    if (!button || !object->active_in_hierarchy() || !button->is_interactable()) return false;
    eng::PointerEventData data;
    button->on_pointer_event(eng::PointerEventKind::kPointerClick, data);
    return true;
  }
  bool tap(const std::string& path) { return tap(engine.find(path, true)); }
  bool tap_dialogue() { return tap("UI/SerifArea/Tap_area"); }

  eng::SceneObject* card_tap() const { return engine.find("UI/ChapterWindow/Tap_area", true); }
  bool active(const std::string& path) const {
    eng::SceneObject* object = engine.find(path, true);
    return object && object->active_in_hierarchy();
  }
  std::string shown_text() const { return line->text; }
  Lines hooks() { return recorder->take(); }

  // ---- the scene, built in the scene's build scope
  void build() {
    auto& e = engine;
    auto& controller = e.create_object("Controller");
    director =
        &e.create_object("GameController", &controller).add_component<game::GameController>();
    serif = &e.create_object("SerifController", &controller).add_component<game::SerifController>();
    hints = &e.create_object("HintController", &controller).add_component<game::HintController>();
    pager =
        &e.create_object("ScreenController", &controller).add_component<game::ScreenController>();
    recorder = &e.create_object("GAME").add_component<RecordingGame>();

    auto& ui = e.create_object("UI");
    auto& header = e.create_object("UIHeader", &ui);
    auto& itembox = e.create_object("Itembox", &ui);
    auto& move = e.create_object("MoveArea", &ui);
    eng::Ref<eng::SceneObject>* arrows[] = {&pager->LeftBtn, &pager->RightBtn, &pager->BottomBtn};
    const char* arrow_names[] = {"LeftBtn", "RightBtn", "BottomBtn"};
    for (int i = 0; i < 3; ++i) {
      auto& arrow = e.create_object(arrow_names[i], &move);
      arrow.add_component<eng::Button>();
      *arrows[i] = arrow;
    }
    // Eight pages, so that every screen a move names exists.
    for (int i = 0; i < 8; ++i) {
      auto& page = e.create_object("P" + std::to_string(i), &ui);
      pager->settings.push_back(
          {eng::Ref<eng::SceneObject>(page), std::string(1, static_cast<char>('A' + i)), ""});
    }

    auto& area = e.create_object("SerifArea", &ui);
    area.add_component<eng::Image>();
    auto& text = e.create_object("Text", &area);
    line = &text.add_component<eng::Text>();
    auto& typer = text.add_component<eng::Typewriter>();
    auto& serif_tap = e.create_object("Tap_area", &area);
    serif_tap.add_component<eng::Image>();
    serif_tap.add_component<eng::Button>();
    area.set_active(false);

    auto& card = e.create_object("ChapterWindow", &ui);
    card.add_component<eng::Image>().set_alpha(0.5f);
    e.create_object("st", &card).add_component<eng::Text>();
    e.create_object("window", &card).set_active(false);
    e.create_object("ChapterText", &card).add_component<eng::Text>();
    auto& card_tap = e.create_object("Tap_area", &card);
    card_tap.add_component<eng::Image>();
    card_tap.add_component<eng::Button>();
    card_tap.set_active(false);

    auto& result = e.create_object("ResultWindow", &ui);
    result.add_component<eng::Image>();
    e.create_object("bg", &result).add_component<eng::Image>().set_alpha(0);
    auto& base = e.create_object("UI_ResultBase", &result);
    auto& next = e.create_object("NextBtn", &base);
    next.add_component<eng::Button>();
    next.add_component<game::Nextbtn>();
    base.set_active(false);
    e.create_object("Fire", &result).set_active(false);
    if (wire_next_twice_) {
      // The button wired a second time: a direct "NextBtn" that the director binds too.
      auto& direct = e.create_object("NextBtn", &result);
      direct.add_component<eng::Button>();
      direct.add_component<game::Nextbtn>();
    }
    result.set_active(false);

    auto& menu = e.create_object("MenuWindow", &ui);
    menu.add_component<game::Menu>();
    menu.set_active(false);

    auto& window = e.create_object("HintWindow", &ui);
    auto& content = e.create_object("Content", &window);
    content.add_component<eng::Text>();
    auto& front = e.create_object("Front", &window);
    auto& cover = e.create_object("box", &window);
    auto& cover_kotae = e.create_object("box_kotae", &window);
    auto& answer = e.create_object("AnswerView", &window);
    e.create_object("kotae_text", &answer).add_component<eng::Text>();
    auto button = [&](const char* name) {
      auto& o = e.create_object(name, &window);
      o.add_component<eng::Image>();
      return eng::Ref<eng::Button>(o.add_component<eng::Button>());
    };
    hints->MiruBtn = button("MiruBtn");
    hints->KotaeBtn = button("KotaeBtn");
    hints->HintTabBtn = button("HintTabBtn");
    hints->KotaeTabBtn = button("KotaeTabBtn");
    hints->CloseBtn = button("CloseBtn");
    auto& error = e.create_object("HintErrWindow", &window);
    error.set_active(false);
    window.set_active(false);
    hints->gameController = director;
    hints->Content = content;
    hints->Front = front;
    hints->box = cover;
    hints->box_kotae = cover_kotae;
    hints->AnswerView = answer.add_component<eng::Image>();
    for (int i = 0; i < 28; ++i)
      hints->answersprites.push_back(sprite("answer" + std::to_string(i)));
    hints->KotaeTabSprites = {sprite("tab shown"), sprite("tab other")};
    hints->HintErrWindow = error;
    hints->querymanager = query;

    auto& rain = e.create_object("Rain");
    auto& effect = e.create_object("RainPrefab2D", &rain);
    auto& sound = e.create_object("RainScript2DObj", &rain);
    if (rain_sound_) {
      auto& source = sound.add_component<eng::AudioSource>();
      source.clip = std::make_shared<eng::AudioClip>(eng::AudioClip{"rain", 10.0, "", ""});
      source.loop = true;
    }

    director->serifController = serif;
    director->hintController = hints;
    director->screenController = pager;
    director->queryManager = query;
    director->rainprefab2d = effect;
    director->ChapterWindow = card;
    director->ResultWindow = result;
    director->MenuHiddenObjects = {eng::Ref<eng::SceneObject>(header),
                                   eng::Ref<eng::SceneObject>(itembox)};
    director->MenuWindow = menu;
    director->HintWindow = window;
    director->RainScript2DObj = sound;
    serif->gamecontroller = director;
    serif->SerifArea = area;
    serif->typewriter = typer;
    serif->MoveArea = move;
    pager->gameController = director;
  }

  static eng::SpritePtr sprite(const std::string& name) {
    auto made = std::make_shared<eng::Sprite>();
    made->name = name;
    return made;
  }

  // Scene options, set before `load`.
  bool wire_next_twice_ = false;
  bool rain_sound_ = true;

  game::StageManager* holder = nullptr;
  game::GameController* director = nullptr;
  game::SerifController* serif = nullptr;
  game::HintController* hints = nullptr;
  game::ScreenController* pager = nullptr;
  RecordingGame* recorder = nullptr;
  eng::Text* line = nullptr;
};

}  // namespace directortest
