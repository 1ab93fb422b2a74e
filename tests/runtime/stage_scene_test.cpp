// The shipped stage scene "Game": the fixed objects and paths the stage runtime names, the
// installer's bindings, and a stage start through it.
#include <gtest/gtest.h>

#include "engine/input/hit_test.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/game.h"
#include "tests/fixtures/shipped_game_fixture.h"

namespace {

// Loads the shipped scene by name and checks what the stage code depends on: object paths,
// injector bindings, which graphic takes a press, and the state after a stage start. The
// constructor installs the shipped game before a test body runs, so a test can still prepare query
// rows or a kept stage number before it calls load_scene. Each test then runs at least one frame
// before it looks at the result. Lookups through find also return inactive objects, which the
// checks on windows hidden at load rely on.
class GameSceneTest : public testsupport::ShippedGameTest {
 protected:
  GameSceneTest() { install_shipped_game(shipped_sheets()); }
  eng::SceneObject* find(const std::string& path) { return engine.find(path, true); }
};

TEST_F(GameSceneTest, HoldsEveryObjectTheStageRuntimeNames) {
  engine.load_scene("Game");
  frame();
  ASSERT_EQ(engine.active_scene_name(), "Game");
  const char* paths[] = {
      "GAME",
      "UI",
      "UI/UIHeader/Menu",
      "UI/UIHeader/Hint",
      "UI/UIHeader/Terms/Text",
      "UI/Itembox/Hiddenbox",
      "UI/FadeView",
      "UI/stage4_clear_bg",
      "UI/WaitAdview",
      "UI/map/Text",
      "UI/MoveArea/LeftBtn",
      "UI/MoveArea/RightBtn",
      "UI/MoveArea/BottomBtn",
      "UI/DenyScreen",
      "UI/Bloker",
      "UI/SerifArea/Tap_area",
      "UI/ChapterWindow/st",
      "UI/ChapterWindow/window",
      "UI/ChapterWindow/ChapterText",
      "UI/ChapterWindow/Tap_area",
      "UI/ResultWindow/bg",
      "UI/ResultWindow/UI_ResultBase/NextBtn",
      "UI/MenuWindow/SoundonBtn",
      "UI/MenuWindow/SoundoffBtn",
      "UI/HintWindow/Content/AnswerView/kotae_text",
      "UI/HintWindow/HintErrWindow",
      "UI/Screen/Evacuation",
      "UPWindow/UpWindow/Show",
      "UPWindow/UpWindow/Back",
      "UpItem/UpItem/Show",
      "UpItem/UpItem/Hiddens",
      "UpItem/UpItem/Close",
      "Rain/RainPrefab2D",
      "Rain/RainScript2DObj",
      "MyFade",
      "Utili/DB Manager",
      "Controller/GameController",
      "Controller/UpitemController",
      "StageManager",
  };
  // EXPECT rather than ASSERT, so one run reports every missing path by name.
  for (const char* path : paths) EXPECT_NE(find(path), nullptr) << path;
  for (int k = 0; k < 10; ++k) EXPECT_NE(find("UI/Itembox/box" + std::to_string(k)), nullptr) << k;
  // The zoom-window root holds exactly its three children, the groups exactly "WinA" ... "WinG".
  std::vector<std::string> children, groups;
  for (auto& c : find("UPWindow/UpWindow")->children()) children.push_back(c->name());
  for (auto& c : find("UPWindow/UpWindow/Hiddens")->children()) groups.push_back(c->name());
  // Whole lists are compared, so an extra, missing or reordered child fails, not just a wrong
  // name.
  EXPECT_EQ(children, (std::vector<std::string>{"Show", "Hiddens", "Back"}));
  EXPECT_EQ(groups,
            (std::vector<std::string>{"WinA", "WinB", "WinC", "WinD", "WinE", "WinF", "WinG"}));
  // Inactive in the scene until their moment.
  for (const char* path : {"UI/DenyScreen", "UI/ChapterWindow/Tap_area", "UI/ResultWindow",
                           "MyFade", "Rain", "UI/WaitAdview", "UI/MenuWindow", "UI/HintWindow"}) {
    EXPECT_FALSE(find(path)->active_self()) << path;
  }
  // The pager's settings: the seven pages in area order, section 0's under the view's content.
  auto* pager = find("Controller/ScreenController")->get_component<game::ScreenController>();
  // Must stop the test on a mismatch, because the loop below indexes entries 0 to 6 without a
  // check of its own.
  ASSERT_EQ(pager->settings.size(), 7u);
  for (size_t i = 0; i < 7; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    EXPECT_EQ(pager->settings[i].name, letter);
    ASSERT_TRUE(pager->settings[i].obj);
    EXPECT_EQ(pager->settings[i].obj->name(), letter);
    // Pages A to D (i = 0 to 3) sit under Content; E, F and G (i = 4 to 6) wait under Evacuation.
    EXPECT_EQ(pager->settings[i].obj->parent()->name(), i < 4 ? "Content" : "Evacuation");
  }
}

TEST_F(GameSceneTest, TheInstallerBindsEveryId) {
  engine.load_scene("Game");
  frame();
  const eng::Injector& bindings = engine.active_injector();
  for (const char* id :
       {"gameController", "itemController", "hintController", "upwinController", "upitemController",
        "screenController", "serifController", "UpWindow", "UpItem", "DenyScreen", "QueryManager",
        "MyFade", "HttpCsvLoader", "StageQuery", "UI", "MoveArea", "RainPrefab2D"}) {
    // A null value means the id has no binding at all; a value with a null object means it is
    // bound to nothing. Both fail here, with the id in the message.
    const eng::Value* value = bindings.lookup(id);
    ASSERT_NE(value, nullptr) << id;
    EXPECT_NE(value->object(), nullptr) << id;
  }
  ASSERT_NE(bindings.lookup("Screens"), nullptr);
  // This id is bound to a list, so it is read with list() and kept out of the loop above.
  EXPECT_EQ(bindings.lookup("Screens")->list().size(), 1u);
  // Bound, empty until the campfire script and the music holder exist.
  EXPECT_NE(bindings.lookup("c_fire_pit"), nullptr);
  EXPECT_NE(bindings.lookup("bgmManager"), nullptr);
  EXPECT_FALSE(logged("injection: no binding"));
}

TEST_F(GameSceneTest, TheInputBlockerTakesEveryPressBelowTheDialogue) {
  engine.load_scene("Game");
  frame();
  // Both overlays are opened together, so their Back and Close buttons are real candidates for the
  // raycast.
  for (const char* path : {"UPWindow/UpWindow", "UpItem/UpItem", "UI/DenyScreen"}) {
    find(path)->set_active(true);
  }
  // As in play, once the chapter card and the start blocker are gone.
  for (const char* path : {"UI/ChapterWindow", "UI/StartBlocker"}) find(path)->set_active(false);
  frame();
  // Aims at the centre of the named object and returns the name of the graphic that takes the
  // press. A miss gives "nothing", which reads well in a failure and avoids a null dereference.
  auto hit_at = [&](const std::string& path) {
    eng::Graphic* hit = eng::raycast(engine, eng::world_center(*find(path)));
    return hit ? hit->object().name() : std::string("nothing");
  };
  for (const char* path : {"UPWindow/UpWindow/Back", "UpItem/UpItem/Close", "UI/Itembox/box0",
                           "UI/UIHeader/Menu", "UI/UIHeader/Hint", "UI/MoveArea/RightBtn"}) {
    EXPECT_EQ(hit_at(path), "DenyScreen") << path;
  }
  // The dialogue lies above it, so its lines can still be tapped on.
  find("UI/SerifArea")->set_active(true);
  EXPECT_EQ(hit_at("UI/SerifArea/Tap_area"), "Tap_area");
}

TEST_F(GameSceneTest, StartsStageOneAndSetsItUpAfterTheGate) {
  // Stands for a row left from earlier play. The start of stage 1 has to clear it, so the lookup
  // after the first frame expects an empty string.
  query->UpdObjectData("item_car_key", "AVAILABLE");
  engine.load_scene("Game");
  frame();
  EXPECT_EQ(query->GetObjectData("item_car_key"), "");
  EXPECT_TRUE(logged("stagenumstagenum === 1"));
  EXPECT_EQ(find("UI/ChapterWindow/st")->get_component<eng::Text>()->text, "STAGE 1");
  EXPECT_EQ(find("UI/UIHeader/Terms/Text")->get_component<eng::Text>()->text, "寻找帐篷材料");
  // The start gate opens at 2.0 s. After 1.9 s the set-up must still be pending; another 0.3 s
  // makes 2.2 s, which passes the gate and leaves room for the next check, 0.1 s apart.
  engine.advance(1.9);
  EXPECT_FALSE(logged("Game: set-up of stage 1 done"));
  engine.advance(0.3);
  EXPECT_TRUE(logged("Game: set-up of stage 1 done"));
  for (const eng::LogLine& line : engine.log().captured()) {
    EXPECT_NE(line.level, eng::LogLevel::kError) << line.text;
  }
}

TEST_F(GameSceneTest, AStageFromThreeOnReplaysAndRains) {
  // Created before the load, so this holder and its number 3 are already there when the scene
  // brings its own.
  engine.create_object("StageManager").add_component<game::StageManager>().stageno = 3;
  engine.load_scene("Game");
  frame();
  frame();  // the scene's own stage-number holder gives way to the kept one
  EXPECT_EQ(engine.find_components<game::StageManager>().size(), 1u);
  EXPECT_TRUE(logged("stagenumstagenum === 3"));
  EXPECT_TRUE(find("Rain")->active_self());
  // No line of this test writes this row, so the value can only come from the replay of the
  // earlier stages.
  EXPECT_EQ(query->GetObjectData("item_hammer"), "USED");
  EXPECT_EQ(find("UI/UIHeader/Terms/Text")->get_component<eng::Text>()->text, "找到柴火");
}

}  // namespace
