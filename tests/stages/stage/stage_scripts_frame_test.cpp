// The frame the stage scripts share, through the shipped stage scene: attachment and first frame,
// the view placed by `ScreenOffset` (real-time delays), the debug answers to the dialogue's
// messages, and the start blocker's place in the draw order.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/rect_math.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "stages/stage/stage4.h"
#include "stages/stage/stage5.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace stagescripts {
namespace {

TEST_F(StageScriptTest, EveryStageScriptHidesThePlayControlsAtItsFirstFrame) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    start(stage);
    EXPECT_FALSE(shown("UI/UIHeader"));
    EXPECT_FALSE(shown("UI/Itembox"));
    EXPECT_FALSE(shown("UI/MoveArea"));
  }
}

TEST_F(StageScriptTest, StageFourTakesTheDialogueFromTheStageRootAndStageFiveItsFadeView) {
  start(4);
  auto* four = static_cast<game::Stage4*>(script);
  EXPECT_EQ(four->serifController.get(),
            component<game::SerifController>("Controller/SerifController"));
  EXPECT_TRUE(four->DeleteObjects.empty());
  start(5);
  auto* five = static_cast<game::Stage5*>(script);
  EXPECT_EQ(five->UI.get(), find("UI"));
  EXPECT_EQ(five->FadeViewObj.get(), find("UI/FadeView"));
}

TEST_F(StageScriptTest, ScreenOffsetPlacesTheViewAfterItsRealTimeDelay) {
  struct Case {
    int stage;
    double delay;  // none (0): the view stays on row 0
  };
  for (const Case& c : {Case{1, 0.5}, Case{2, 0.1}, Case{3, 0}, Case{4, 0}, Case{5, 0.1}}) {
    SCOPED_TRACE(c.stage);
    start(c.stage);  // attached one frame ago
    EXPECT_EQ(pager->currentSection, 0);
    EXPECT_EQ(view_row(), 0);
    // Game time stands still; the delay counts real time all the same.
    engine.time().set_time_scale(0);
    if (c.delay > 0) {
      engine.advance(c.delay - 0.05);
      EXPECT_EQ(view_row(), 0);
      engine.advance(0.1);
      EXPECT_EQ(view_row(), 3);
    } else {
      engine.advance(1.0);
      EXPECT_EQ(view_row(), 0);
    }
    engine.time().set_time_scale(1);
  }
}

TEST_F(StageScriptTest, DialogueMessagesAreAnsweredWithDebugLines) {
  for (int stage = 1; stage <= 5; ++stage) {
    SCOPED_TRACE(stage);
    start(stage);
    const std::string name = "Stage" + std::to_string(stage);
    send("EscapeClearEvent");
    EXPECT_TRUE(logged(name + "/EscapeClearEvent: デバッグ3"));
    // Stage 4 answers only the clear message.
    const bool answers = stage != 4;
    send("SerifShowNowrow", {eng::Value(7)});
    EXPECT_EQ(logged(name + "/SerifShowNowrow: デバッグ2"), answers);
    send("SerifShowFinishrow", {eng::Value(8)});
    EXPECT_EQ(logged(name + "/SerifShowFinishrow: デバッグ1"), answers);
    engine.log().clear_capture();
    send("SerifAreaCloseEvent");
    EXPECT_EQ(logged("serifClose"), answers);
  }
}

// A tap through the hit test at the middle of `path`; true when its button took it.
bool tapped(eng::Engine& engine, const std::string& path) {
  eng::SceneObject* object = engine.find(path, true);
  auto* button = object ? object->get_component<eng::Button>() : nullptr;
  if (!button) return false;
  bool clicked = false;
  const int token = button->on_click.add([&clicked] { clicked = true; });
  engine.service<eng::PointerInput>().tap(eng::world_center(*object));
  engine.step();
  button->on_click.remove(token);
  return clicked;
}

TEST_F(StageScriptTest, TheStartBlockerHoldsThePlayAreaButNotTheChapterCard) {
  start(1);
  ASSERT_TRUE(shown("UI/StartBlocker"));
  // The controls the stage's first frame hid, shown again: the blocker still lies over them.
  find("UI/UIHeader")->set_active(true);
  find("UI/MoveArea")->set_active(true);
  EXPECT_FALSE(tapped(engine, "UI/UIHeader/Menu"));
  EXPECT_FALSE(tapped(engine, "UI/MoveArea/RightBtn"));
  for (int i = 0; i < 30 && !shown("UI/ChapterWindow/Tap_area"); ++i) frame();
  ASSERT_TRUE(shown("UI/ChapterWindow/Tap_area"));
  EXPECT_TRUE(tapped(engine, "UI/ChapterWindow/Tap_area"));
  // The card fades and is destroyed after 1.0 s; the opening block starts 0.5 s later, above
  // the blocker, which goes 1.0 s after the card.
  engine.advance(1.6);
  ASSERT_TRUE(shown("UI/SerifArea"));
  ASSERT_TRUE(shown("UI/StartBlocker"));
  EXPECT_TRUE(tapped(engine, "UI/SerifArea/Tap_area"));
  engine.advance(0.5);
  EXPECT_EQ(find("UI/StartBlocker"), nullptr);
}

}  // namespace
}  // namespace stagescripts
