// The stage select: which stage buttons the clear flags unlock and which picture each shows,
// taps through the pointer selecting a stage and starting it on the second tap, the goal texts,
// the ending button's preference and the other scene buttons.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/preferences.h"
#include "engine/input/pointer_input.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/select_element.h"
#include "frontend/scenes/stage_manager.h"
#include "frontend/scenes/stage_select.h"
#include "runtime/register_runtime.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

using game::StageSelect;

// Each test assembles the stage select by hand, runs its first frame and reads the result off the
// buttons, the goal text and StageManager's stage number. Clear flags and preferences are written
// before build(), whose closing frame lets StageSelect take them up. Taps go through the pointer
// input at a button's centre, so the image's raycast flag decides whether they arrive. Scene
// changes end in a replaced scene source that records the requested names in `loads`. Where a
// scene stays loaded, its root is destroyed before the next build().
constexpr int kStages = 13;

// Pads to two digits, Stage05 and Stage12, so that sorting by name gives the order by number;
// unpadded, Stage10 would come before Stage2.
std::string button_name(int stage) {
  return (stage < 10 ? "Stage0" : "Stage") + std::to_string(stage);
}

class StageSelectTest : public testsupport::GameDataTest {
 protected:
  StageSelectTest() {
    game::register_runtime_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    load("", "", testsupport::save_rows(20));
    // Marked to survive scene loads, since several tests load another scene over the same engine.
    engine.keep_across_loads(*engine.find("Database"));
    // Reports every load as successful after noting its name, and the second callback adds no
    // objects, so a loaded scene stays empty.
    engine.set_scene_source({[this](const std::string& name) {
                               loads.push_back(name);
                               return true;
                             },
                             [](eng::Engine&, const std::string&) {}});
  }

  // A stage button as the scene lays it out: its picture, "element", "highlight", "icon1",
  // "icon2", placed in a column so that the pointer can press each one.
  eng::SceneObject& add_button(int stage, int index) {
    eng::SceneObject& button = engine.create_object(button_name(stage), box);
    eng::set_rect_size(button, {100, 60});
    // Rows are 70 apart and buttons 60 high, so neighbours leave a gap of 10 and a tap on a centre
    // meets one button. Stage 1 sits at y 430 and stage 13 at -410.
    eng::set_local_position(button, {0, 500.0f - 70.0f * static_cast<float>(stage)});
    button.add_component<eng::Image>();
    engine.create_object("element", &button).add_component<game::SelectElement>().index = index;
    for (const char* child : {"highlight", "icon1", "icon2"}) {
      // The pictures lie over the button; with raycasts on they could take the tap meant for it.
      engine.create_object(child, &button).add_component<eng::Image>().raycast_target = false;
    }
    return button;
  }

  // The scene with the thirteen buttons given in `order` (stage numbers), then its first frame.
  void build(std::vector<int> order = {}, bool with_query = true) {
    if (order.empty()) {
      for (int stage = 1; stage <= kStages; ++stage) order.push_back(stage);
    }
    // Pointers from an earlier build() may belong to destroyed objects.
    buttons.clear();
    eng::SceneObject& root = engine.create_object("StageSelect");
    root.add_component<eng::Canvas>();
    box = &engine.create_object("SelectBox", &root);
    for (int stage : order) add_button(stage, stage - 1);
    eng::SceneObject& label = engine.create_object("TODOText", &root);
    todo = &label.add_component<eng::Text>();
    todo->raycast_target = false;
    ending = &engine.create_object("EndingBtn", &root);
    // Starts hidden, so a visible button later can only have been switched on by the component.
    ending->set_active(false);
    for (const char* name : {"TitleBtn", "OpeningBtn"}) {
      buttons.push_back(&engine.create_object(name, &root).add_component<eng::Button>());
    }
    buttons.push_back(&ending->add_component<eng::Button>());
    select = &root.add_component<StageSelect>();
    // The fields are filled after the component is added but before its first frame, which is when
    // it starts to use them.
    select->SelectBox = box;
    select->TODOText = todo;
    select->endingobj = ending;
    for (auto* b : buttons) select->btns.emplace_back(b);
    if (with_query) select->querymanager = query;
    frame();
  }

  eng::SceneObject& button(int stage) { return *box->find_child(button_name(stage)); }
  // The raycast flag of the button's own image is what the tests take as the sign of an open
  // stage.
  bool takes_hits(int stage) { return button(stage).get_component<eng::Image>()->raycast_target; }
  bool shown(int stage, const char* child) {
    return button(stage).find_child(child)->active_self();
  }
  // "locked", "icon1" or "icon2": what the button shows after the first frame.
  std::string look(int stage) {
    // Also checks the pictures: a locked button shows neither, an open one exactly one of the two.
    if (!takes_hits(stage)) {
      EXPECT_FALSE(shown(stage, "icon1") || shown(stage, "icon2")) << stage;
      return "locked";
    }
    EXPECT_NE(shown(stage, "icon1"), shown(stage, "icon2")) << stage;
    return shown(stage, "icon1") ? "icon1" : "icon2";
  }
  void tap(int stage) {
    engine.service<eng::PointerInput>().tap(eng::world_center(button(stage)));
    frame();
  }
  int stageno() { return game::StageManager::Instance(engine).stageno; }

  eng::SceneObject* box = nullptr;
  eng::SceneObject* ending = nullptr;
  eng::Text* todo = nullptr;
  StageSelect* select = nullptr;
  std::vector<eng::Button*> buttons;
  std::vector<std::string> loads;
};

// A flag opens its own stage with icon1 and the next with icon2. Stage 1 is open in every case,
// with icon2 until it is cleared. Clearing only 3 therefore opens 1, 3 and 4 but not 2, and
// clearing 13 opens nothing further.
TEST_F(StageSelectTest, ClearFlagsUnlockAStageAndTheOneAfterIt) {
  struct Case {
    std::set<int> cleared;
    std::map<int, std::string> looks;  // stages not listed are locked
  };
  const std::vector<Case> cases = {
      {{}, {{1, "icon2"}}},
      {{1}, {{1, "icon1"}, {2, "icon2"}}},
      {{3}, {{1, "icon2"}, {3, "icon1"}, {4, "icon2"}}},
      {{1, 3}, {{1, "icon1"}, {2, "icon2"}, {3, "icon1"}, {4, "icon2"}}},
      {{12, 13}, {{1, "icon2"}, {12, "icon1"}, {13, "icon1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.cleared));
    // Flags written by the previous case would persist in the database. Setting every row to 9,
    // which counts as not cleared, gives each case the same start.
    db().run(R"(UPDATE "SaveDataSource" SET "stageclear_flg" = 9)");
    for (int stage : c.cleared) query->SetStageClearFlg(stage);
    build();
    for (int stage = 1; stage <= kStages; ++stage) {
      auto it = c.looks.find(stage);
      EXPECT_EQ(look(stage), it == c.looks.end() ? "locked" : it->second) << "stage " << stage;
    }
    engine.destroy(*box->parent());
    frame();
  }
}

TEST_F(StageSelectTest, WithoutClearFlagsOnlyStageOneIsOpenShowingItsFirstPicture) {
  // Without a query object the flags remain an array of zeros, and stage 1 then shows icon1,
  // unlike the icon2 it shows for a stored 9.
  build({}, /*with_query=*/false);
  EXPECT_EQ(select->clearflgs, (std::array<int, 20>{}));
  EXPECT_EQ(look(1), "icon1");
  EXPECT_EQ(look(2), "locked");

  // A query layer over a database without tables answers nothing either.
  engine.destroy(*box->parent());
  // The query object remains but its table is gone, so reading the flags fails. The failure is
  // logged and the scene falls back to the same look as without a query.
  db().run(R"(DROP TABLE "SaveDataSource")");
  frame();
  build();
  EXPECT_TRUE(logged("StageSelect: no clear flags:"));
  EXPECT_EQ(look(1), "icon1");
  EXPECT_EQ(look(2), "locked");
}

// The scrambled order must be put right twice: in the SelectBtns list and among the children of
// the box. Exactly one EventTrigger per button keeps a tap from being handled twice.
TEST_F(StageSelectTest, ButtonsAreListedAndReorderedByNameWithTheirMarksHidden) {
  build({3, 11, 1, 2, 13, 12, 4, 5, 6, 7, 8, 9, 10});
  ASSERT_EQ(select->SelectBtns.size(), 13u);
  for (int stage = 1; stage <= kStages; ++stage) {
    EXPECT_EQ(select->SelectBtns[stage - 1]->name(), button_name(stage));
    EXPECT_EQ(box->child(stage - 1)->name(), button_name(stage));
    EXPECT_FALSE(shown(stage, "highlight"));
    EXPECT_EQ(button(stage).get_components<eng::EventTrigger>().size(), 1u);
  }
}

TEST_F(StageSelectTest, ATapSelectsAndShowsTheGoalASecondTapStartsTheStage) {
  for (int stage = 1; stage <= kStages; ++stage) query->SetStageClearFlg(stage);
  build();
  tap(5);
  EXPECT_TRUE(shown(5, "highlight"));
  EXPECT_EQ(stageno(), 5);
  EXPECT_EQ(todo->text, "点亮灯");
  // A tap on another stage only moves the selection: the old highlight goes out, and nothing is
  // loaded. Only a repeated tap on the selected stage starts it.
  tap(7);
  EXPECT_FALSE(shown(5, "highlight"));
  EXPECT_TRUE(shown(7, "highlight"));
  EXPECT_EQ(stageno(), 7);
  EXPECT_EQ(todo->text, "烧水");
  EXPECT_EQ(todo->font_size, 18);
  EXPECT_TRUE(loads.empty());

  tap(7);
  // The start locks both kinds of input, the buttons and the raycast flags of the stage images.
  // That is why the tap on stage 3 leaves the number at 7.
  for (auto* b : buttons) EXPECT_FALSE(b->interactable);
  for (int stage = 1; stage <= kStages; ++stage) EXPECT_FALSE(takes_hits(stage)) << stage;
  // Nothing more can be pressed while the screen darkens.
  tap(3);
  EXPECT_EQ(stageno(), 7);
  // Lets the fade finish and the load happen; a single entry in `loads` shows that the scene was
  // requested once, and the chosen number outlives the change.
  engine.advance(1.1);
  EXPECT_EQ(loads, (std::vector<std::string>{"Game"}));
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_EQ(stageno(), 7);
}

// With no stage cleared only stage 1 is open. The tap on stage 2 finds no raycast target, so
// number, highlight and goal stay those of stage 1.
TEST_F(StageSelectTest, ALockedButtonNeverReceivesTheTap) {
  build();
  tap(1);
  tap(2);
  EXPECT_EQ(stageno(), 1);
  EXPECT_TRUE(shown(1, "highlight"));
  EXPECT_FALSE(shown(2, "highlight"));
  EXPECT_EQ(todo->text, "寻找帐篷材料");
}

TEST_F(StageSelectTest, GoalsNeedThePicturesAndATapWithoutAnEventClearsTheGoal) {
  query->SetStageClearFlg(1);
  build();
  // Without the pictures the tap still selects stage 2 and highlights it, but no goal text is
  // found.
  select->stageno_image.clear();
  tap(2);
  EXPECT_EQ(stageno(), 2);
  EXPECT_EQ(todo->text, "");
  EXPECT_TRUE(shown(2, "highlight"));

  todo->text = "x";
  todo->font_size = 18;
  // A call without an event resets text and font size, yet leaves the highlight of the last
  // selection alone.
  select->OnClick(nullptr);
  EXPECT_EQ(todo->text, "");
  EXPECT_EQ(todo->font_size, 0);
  EXPECT_TRUE(shown(2, "highlight"));
}

// Most rows use font size 18, stage 8 uses 13. Numbers on either side of 1 to 13, such as 0, 14
// and -1, give an empty text with size 0 rather than an error.
TEST(StageSelectGoals, EveryStageHasItsGoalAndOtherNumbersNone) {
  const std::vector<std::pair<int, StageSelect::Goal>> cases = {{1, {"寻找帐篷材料", 18}},
                                                                {2, {"搭帐篷", 18}},
                                                                {4, {"点燃柴火", 18}},
                                                                {8, {"找到咖啡研磨机", 13}},
                                                                {9, {"泡咖啡", 18}},
                                                                {13, {"准备睡觉", 18}},
                                                                {0, {"", 0}},
                                                                {14, {"", 0}},
                                                                {-1, {"", 0}}};
  for (auto& [stage, goal] : cases) {
    StageSelect::Goal got = StageSelect::TODO(stage);
    EXPECT_EQ(got.text, goal.text) << stage;
    EXPECT_EQ(got.font_size, goal.font_size) << stage;
  }
}

TEST_F(StageSelectTest, EndingButtonShowsOnlyWhenThePreferenceIsOne) {
  // The 9 shows that the test is for exactly one, not for any value other than zero.
  for (auto [value, shown_after] : {std::pair{0, false}, {1, true}, {9, false}}) {
    engine.service<eng::Preferences>().set_int("ENDINGSAVE", value);
    build();
    EXPECT_EQ(ending->active_self(), shown_after) << value;
    engine.destroy(*box->parent());
    frame();
  }
  // A missing key must act like 0; the last round left a 9 behind, so it is deleted first.
  engine.service<eng::Preferences>().delete_key("ENDINGSAVE");
  build();
  EXPECT_FALSE(ending->active_self());
}

TEST_F(StageSelectTest, SceneButtonsLockEveryButtonAndLoadTheirScene) {
  // Reached by name, as the scene's buttons bind them.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"GoTitle", "TitleScene"}, {"GoOpening", "OpeningScene"}, {"GoEnding", "EndingScene"}};
  for (const auto& [operation, scene] : cases) {
    loads.clear();
    build();
    // done() confirms that the name led to an operation that ran; a renamed method would fail
    // here.
    EXPECT_TRUE(eng::call(*select, operation).done()) << operation;
    for (auto* b : buttons) EXPECT_FALSE(b->interactable) << scene;
    EXPECT_FALSE(takes_hits(1)) << scene;
    engine.advance(2.2);  // the fade out, the load and the fade back in
    EXPECT_EQ(loads, (std::vector<std::string>{scene}));
    EXPECT_EQ(engine.active_scene_name(), scene);
  }
}

TEST_F(StageSelectTest, WhenTheSceneDoesNotLoadTheButtonsComeBackAsTheyWere) {
  engine.set_scene_source({[this](const std::string& name) {
                             loads.push_back(name);
                             // The name is recorded even for the refused scene, and false tells
                             // the engine that the load failed.
                             return name != "OpeningScene";
                           },
                           [](eng::Engine&, const std::string&) {}});
  build();
  // Stage 1 open and stage 5 locked are both needed beforehand. The recovery has to restore each
  // button's earlier state; switching every raycast flag on would open stage 5.
  ASSERT_TRUE(takes_hits(1));
  ASSERT_FALSE(takes_hits(5)) << "locked without clear flags";
  EXPECT_TRUE(eng::call(*select, "GoOpening").done());
  for (auto* b : buttons) EXPECT_FALSE(b->interactable);
  engine.advance(2.5);
  EXPECT_NE(engine.active_scene_name(), "OpeningScene");
  for (auto* b : buttons) EXPECT_TRUE(b->interactable);
  EXPECT_TRUE(takes_hits(1));
  EXPECT_FALSE(takes_hits(5)) << "a locked stage stays locked";
  EXPECT_TRUE(logged("StageSelect: the scene did not load; the buttons take presses again"));
}

}  // namespace
