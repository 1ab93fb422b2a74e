// The shipped stage scene "Game" driven through the pointer: the pager's move buttons, the item
// bar's boxes and icons, the hint window's covers, tabs and error window, and the tutorial panel.
#include <gtest/gtest.h>

#include <set>

#include "app/class_lists.h"
#include "engine/assets/bundles.h"
#include "engine/assets/preferences.h"
#include "engine/bridge/runtime_info.h"
#include "engine/input/pointer_input.h"
#include "engine/reflect/dispatch.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "frontend/scenes/menu.h"
#include "runtime/data/csv_reader.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "tests/fixtures/game_data_fixture.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/scene_queries.h"

namespace {

// An area screen that lets every back move pass.
class AreaStandIn : public game::ABCDEFG {
  ENGINE_CLASS(AreaStandIn, game::ABCDEFG)

 public:
  // As area E's script: its back button goes back one section.
  void OnShowScreen() override {
    if (screenController) screenController->MoveMode = game::ScreenController::CenterMoveMode::Back;
  }
};

// Takes the name of stage 1's script without being creatable, so that the stage starts without a
// stage script of its own (no hidden controls, no moved view) and these tests drive the wiring.
class Stage1 : public eng::Behaviour {
  ENGINE_CLASS(Stage1, eng::Behaviour)

 protected:
  Stage1() = default;
};

class GameSceneWiringTest : public testsupport::GameDataTest, public testsupport::SceneQueries {
 protected:
  GameSceneWiringTest() : SceneQueries(engine) {
    engine.keep_across_loads(*engine.find("Database"));
    engine.log().start_capture();
    engine.log().set_echo(false);
    tivu::register_game_classes(engine.registry());
    engine.registry().replace<Stage1>();
    auto assets = testsupport::sheets_in(testsupport::content_sheets_dir());
    hint_sheet = game::CSVReader::ParseCSV(assets["sheets/HINT.csv"]);
    objects_sheet = assets["sheets/OBJECTDATA.csv"];
    game::SheetImporter::create_tables(db(), engine.log());
    game::SheetImporter::import(db(), objects_sheet, "ObjectDataSource", engine.log());
    game::SheetImporter::import(db(), assets["sheets/PROGRESS.csv"], "ProgressDataSource",
                                engine.log());
    engine.service<eng::Bundles>().add(testsupport::resource_bundle(std::move(assets)));
    testsupport::add_shipped_scene(engine.service<eng::SceneLoader>(), "Game");
  }

  // Loads the scene and steps past the start gate, so that the pager shows section 0. Without a
  // stage script the chapter card never offers its tap, so it is put away as the player's tap
  // would, and the start blocker with it, as the opening dialogue would.
  void start_stage() {
    engine.load_scene("Game");
    engine.advance(2.3);
    ASSERT_TRUE(logged("Game: set-up of stage 1 done"));
    find("UI/ChapterWindow")->set_active(false);
    engine.destroy(*find("UI/StartBlocker"));
    frame();
    pager = component<game::ScreenController>("Controller/ScreenController");
    items = component<game::ItemController>("Controller/ItemController");
    hints = component<game::HintController>("Controller/HintController");
    director = component<game::GameController>("Controller/GameController");
  }

  std::string sprite(const std::string& path) const {
    auto* image = component<eng::Image>(path);
    return image && image->sprite ? image->sprite->name : "<none>";
  }

  // A tap at the middle of the object through the hit test; true when it reached the object's
  // button and the button ran its listeners. Then the input blocker and any slide are given time
  // to end.
  bool tap(const std::string& path) {
    eng::SceneObject* object = find(path);
    auto* found = object ? object->get_component<eng::Button>() : nullptr;
    if (!found || !object->active_in_hierarchy()) return false;
    eng::Ref<eng::Button> button(found);
    bool clicked = false;
    const auto token = found->on_click.add([&clicked] { clicked = true; });
    engine.service<eng::PointerInput>().tap(eng::world_center(*object));
    frame();
    if (button) button->on_click.remove(token);  // a press may have destroyed it
    engine.advance(0.6);
    return clicked;
  }

  game::SheetRows hint_sheet;
  std::string objects_sheet;
  game::ScreenController* pager = nullptr;
  game::ItemController* items = nullptr;
  game::HintController* hints = nullptr;
  game::GameController* director = nullptr;
};

// A stage's content replaces the area prefabs; the scene's references to the pages still reach
// them, and the close-up views stay inactive whatever the replacement says.
TEST_F(GameSceneWiringTest, AreaContentComesFromItsPrefabs) {
  struct Place {
    const char* resource;
    const char* path;
  };
  const Place places[] = {{"areas/A", "UI/Screen/Content/A"},
                          {"areas/D", "UI/Screen/Content/D"},
                          {"areas/E", "UI/Screen/Evacuation/E"},
                          {"areas/G", "UI/Screen/Evacuation/G"},
                          {"areas/WinA", "UPWindow/UpWindow/Hiddens/WinA"},
                          {"areas/WinG", "UPWindow/UpWindow/Hiddens/WinG"},
                          {"items/Hiddens", "UpItem/UpItem/Hiddens"}};
  auto& loader = engine.service<eng::SceneLoader>();
  for (const Place& place : places) {
    const std::string path(place.path);
    const std::string root = path.substr(path.rfind('/') + 1);
    loader.add_prefab(place.resource, std::string(place.resource) + ".prefab.json",
                      R"({"root": {"name": ")" + root + R"(", "children": [{"name": "probe"}]}})");
  }
  engine.load_scene("Game");
  frame();
  for (const Place& place : places)
    EXPECT_NE(find(std::string(place.path) + "/probe"), nullptr) << place.path;
  EXPECT_FALSE(find("UpItem/UpItem/Hiddens")->active_self());
  auto* settings = component<game::ScreenController>("Controller/ScreenController");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->settings[0].obj.get(), find("UI/Screen/Content/A"));
  EXPECT_EQ(settings->settings[6].obj.get(), find("UI/Screen/Evacuation/G"));
}

TEST_F(GameSceneWiringTest, MoveButtonsDriveThePager) {
  start_stage();
  ASSERT_NE(pager, nullptr);
  EXPECT_EQ(pager->LeftBtn.get(), find("UI/MoveArea/LeftBtn"));
  EXPECT_EQ(pager->RightBtn.get(), find("UI/MoveArea/RightBtn"));
  EXPECT_EQ(pager->BottomBtn.get(), find("UI/MoveArea/BottomBtn"));
  EXPECT_EQ(pager->MoveMode, game::ScreenController::CenterMoveMode::Back);
  EXPECT_EQ(pager->fadeColor.a, 1.0f);

  // Area C shows its right arrow from stage 3 on.
  director->StageNo = 3;
  struct Step {
    const char* button;
    int row;
    const char* title;
  };
  // The front area's script hides the right arrow before stage 3.
  for (const Step& step : {Step{"RightBtn", 1, "停车场"}, Step{"RightBtn", 2, "正面"},
                           Step{"LeftBtn", 1, "停车场"}}) {
    ASSERT_TRUE(tap(std::string("UI/MoveArea/") + step.button)) << step.button;
    EXPECT_EQ(pager->now_screen, step.row) << step.button;
    EXPECT_EQ(text("UI/map/Text"), step.title) << step.button;
  }

  // From E the back button leads to the exit row of section 0, C. The pager asks the area's
  // script first; the area content brings it.
  find("UI/Screen/Evacuation/E")->add_component<AreaStandIn>();
  pager->SwitchScreen(1, 0);
  engine.advance(0.6);
  EXPECT_EQ(text("UI/map/Text"), "水池");
  find("UI/MoveArea/BottomBtn")->set_active(true);  // the area script shows it on E
  ASSERT_TRUE(tap("UI/MoveArea/BottomBtn"));
  EXPECT_EQ(pager->currentSection, 0);
  EXPECT_EQ(pager->now_screen, 2);
  EXPECT_EQ(text("UI/map/Text"), "正面");
}

TEST_F(GameSceneWiringTest, EveryItemOfTheObjectSheetHasATappableIcon) {
  start_stage();
  ASSERT_NE(items, nullptr);
  eng::SceneObject* pool = items->Hiddenbox.get();
  ASSERT_EQ(pool, find("UI/Itembox/Hiddenbox"));
  std::set<std::string> icons;
  for (const auto& icon : pool->children()) {
    EXPECT_TRUE(icons.insert(icon->name()).second) << "two icons " << icon->name();
    EXPECT_NE(icon->get_component<eng::Button>(), nullptr) << icon->name();
    auto* image = icon->get_component<eng::Image>();
    ASSERT_NE(image, nullptr) << icon->name();
    EXPECT_TRUE(image->raycast_target) << icon->name();
  }
  for (const game::SheetRow& row : game::CSVReader::ParseCSV(objects_sheet)) {
    if (row.size() > 1 && row[1].starts_with("item_")) {
      EXPECT_TRUE(icons.count(row[1])) << row[1];
    }
  }
  for (int k = 0; k < 10; ++k) {
    const std::string box = "UI/Itembox/box" + std::to_string(k);
    EXPECT_EQ(items->ItemBoxs[k].get(), find(box));
    EXPECT_EQ(sprite(box), "item_box_focus_off");
  }
}

TEST_F(GameSceneWiringTest, ABoxCyclesThroughSelectedZoomedAndIdleByTaps) {
  engine.service<eng::Preferences>().set_int(game::ItemController::kTutorialFirstGetKey, 1);
  start_stage();
  // A close-up view of the item, as the item content will bring.
  engine.create_object("item_car_key", find("UpItem/UpItem/Hiddens"));
  items->ItemGet("item_car_key", {}, false);
  const std::string icon = "UI/Itembox/box0/item_car_key";
  ASSERT_NE(find(icon), nullptr);

  ASSERT_TRUE(tap(icon));
  EXPECT_EQ(items->ItemFocusObj.get(), find(icon));
  EXPECT_EQ(sprite("UI/Itembox/box0"), "item_box_focus_on");
  EXPECT_FALSE(shown("UpItem/UpItem"));

  ASSERT_TRUE(tap(icon)) << "the bar lies above the close-up";
  EXPECT_TRUE(shown("UpItem/UpItem"));
  EXPECT_EQ(items->ItemFocusObj.get(), find(icon));

  ASSERT_TRUE(tap(icon));
  EXPECT_EQ(items->ItemFocusObj.get(), nullptr);
  EXPECT_EQ(sprite("UI/Itembox/box0"), "item_box_focus_off");
}

TEST_F(GameSceneWiringTest, HintWindowShowsTheStepOnItsTextAndUnlocksThroughItsCovers) {
  engine.service<eng::RuntimeInfo>().set_editor(true);  // the editor's plug-in grants every video
  start_stage();
  ASSERT_NE(hints, nullptr);
  EXPECT_GE(hints->answersprites.size(), 28u);
  std::set<std::string> pictures;
  for (const auto& picture : hints->answersprites) {
    ASSERT_TRUE(picture);
    pictures.insert(picture->name);
  }
  EXPECT_EQ(pictures.size(), hints->answersprites.size()) << "one picture per answer number";
  ASSERT_EQ(hints->KotaeTabSprites.size(), 2u);

  hints->HintLoad();  // the director asks for it once the dialogue sheet is read
  ASSERT_TRUE(tap("UI/UIHeader/Hint"));
  ASSERT_TRUE(shown("UI/HintWindow"));
  const auto n = static_cast<size_t>(query->GetNoClearHintno(1));
  ASSERT_LT(n, hint_sheet.size());
  ASSERT_GE(hint_sheet[n].size(), 4u);
  EXPECT_EQ(text("UI/HintWindow/Content"), hint_sheet[n][1]);
  EXPECT_TRUE(shown("UI/HintWindow/Content/box")) << "the cover lies over the locked hint";
  EXPECT_FALSE(shown("UI/HintWindow/Front"));

  ASSERT_TRUE(tap("UI/HintWindow/Content/box/MiruBtn"));
  EXPECT_FALSE(shown("UI/HintWindow/Content/box"));
  EXPECT_TRUE(shown("UI/HintWindow/Front"));
  EXPECT_TRUE(shown("UI/HintWindow/Content"));
  ASSERT_TRUE(shown("UI/HintWindow/KotaeTabBtn")) << "the step has an answer";

  ASSERT_TRUE(tap("UI/HintWindow/KotaeTabBtn"));
  EXPECT_EQ(sprite("UI/HintWindow/KotaeTabBtn"), "hint_tab_shown");
  EXPECT_EQ(sprite("UI/HintWindow/HintTabBtn"), "hint_tab_other");
  EXPECT_TRUE(shown("UI/HintWindow/Content/box_kotae"));
  ASSERT_TRUE(tap("UI/HintWindow/Content/box_kotae/KotaeBtn"));
  EXPECT_TRUE(shown("UI/HintWindow/Content/AnswerView/kotae_text"));
  EXPECT_EQ(text("UI/HintWindow/Content/AnswerView/kotae_text"), hint_sheet[n][3]);

  ASSERT_TRUE(tap("UI/HintWindow/CloseBtn"));
  EXPECT_FALSE(shown("UI/HintWindow"));
}

TEST_F(GameSceneWiringTest, TheErrorWindowClosesByItsButton) {
  start_stage();  // no advert configuration: no video
  hints->HintLoad();
  ASSERT_TRUE(tap("UI/UIHeader/Hint"));
  ASSERT_TRUE(tap("UI/HintWindow/Content/box/MiruBtn"));
  ASSERT_TRUE(shown("UI/HintWindow/HintErrWindow"));
  ASSERT_TRUE(tap("UI/HintWindow/HintErrWindow/CloseBtn"));
  EXPECT_FALSE(shown("UI/HintWindow/HintErrWindow"));
  EXPECT_TRUE(shown("UI/HintWindow/Content/box")) << "nothing unlocked";
}

TEST_F(GameSceneWiringTest, TheDirectorOpensTheTutorialOnEachOfItsPages) {
  start_stage();
  // The operations the item bar reaches by name.
  struct Case {
    const char* operation;
    float strip_x;
    const char* dead_button;  // a button that takes no tap on that page
  };
  const Case cases[] = {{"TutotialShow", 332, "Page1/NextBtn"},
                        {"TutotialShow2", -397, "Page2/NextBtn"},
                        {"TutotialShow3", -1125, nullptr}};
  for (const Case& c : cases) {
    ASSERT_TRUE(eng::call(*director, c.operation).done()) << c.operation;
    frame();
    const std::string panel = "UI/Tutorial(Clone)";
    ASSERT_TRUE(shown(panel)) << c.operation;
    EXPECT_FLOAT_EQ(eng::local_position(*find(panel + "/bgFrame")).x, c.strip_x);
    if (c.dead_button) {
      EXPECT_FALSE(tap(panel + "/bgFrame/" + c.dead_button)) << c.dead_button;
      EXPECT_FLOAT_EQ(eng::local_position(*find(panel + "/bgFrame")).x, c.strip_x);
    }
    ASSERT_TRUE(tap(panel + "/CloseBtn"));
    EXPECT_EQ(find(panel), nullptr) << "the close button removes the panel";
  }
}

TEST_F(GameSceneWiringTest, TheMenuTutorialPagesBackAndForth) {
  start_stage();
  component<game::Menu>("UI/MenuWindow")->TutotialShow();
  frame();
  const std::string panel = "UI/Tutorial(Clone)";
  ASSERT_TRUE(shown(panel));
  const std::pair<const char*, float> steps[] = {{"Page1/NextBtn", -397},
                                                 {"Page2/NextBtn", -1125},
                                                 {"Page3/PrevBtn", -397},
                                                 {"Page2/PrevBtn", 332}};
  for (const auto& [button, x] : steps) {
    ASSERT_TRUE(tap(panel + "/bgFrame/" + button)) << button;
    EXPECT_FLOAT_EQ(eng::local_position(*find(panel + "/bgFrame")).x, x) << button;
  }
}

}  // namespace
