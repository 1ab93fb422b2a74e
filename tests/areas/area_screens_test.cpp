// The area screens D to G on the shipped stage scene: move buttons and back modes, the "next"
// targets and E's closed way to the management building, the night pictures and clean-up from
// stage 7, the rain on the way out of the tent, and the tent's dark and lit pictures.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "tests/areas/area_fixture.h"

namespace areastest {
namespace {

using Mode = game::ScreenController::CenterMoveMode;

class AreaScreensTest : public AreaTest {};

TEST_F(AreaScreensTest, EachScreenSetsTheMoveButtonsAndTheBackMode) {
  struct Case {
    int section, row;
    bool left, right, back;
    Mode mode;
  };
  const Case cases[] = {{1, 0, false, false, true, Mode::Back},
                        {2, 0, false, false, true, Mode::Back},
                        {3, 0, false, false, true, Mode::BackBackBack},
                        // D leaves the back mode as the screen before it set it.
                        {0, 3, true, false, false, Mode::BackBackBack}};
  start(3);
  for (const Case& c : cases) {
    go(c.section, c.row);
    EXPECT_EQ(find("UI/MoveArea/LeftBtn")->active_self(), c.left) << c.section;
    EXPECT_EQ(find("UI/MoveArea/RightBtn")->active_self(), c.right) << c.section;
    EXPECT_EQ(find("UI/MoveArea/BottomBtn")->active_self(), c.back) << c.section;
    EXPECT_EQ(pager->MoveMode, c.mode) << c.section;
  }
}

TEST_F(AreaScreensTest, BackStepsLeadFromFToEAndFromEAndGToTheFront) {
  start(9);
  struct Case {
    int section;
    int back_section, back_row;
  };
  for (const Case& c : {Case{2, 1, 0}, Case{1, 0, 2}, Case{3, 0, 2}}) {
    go(c.section, 0);
    ASSERT_TRUE(tap("UI/MoveArea/BottomBtn")) << c.section;
    EXPECT_EQ(pager->currentSection, c.back_section) << c.section;
    EXPECT_EQ(pager->now_screen, c.back_row) << c.section;
  }
}

TEST_F(AreaScreensTest, TheWayFromTheSinkToTheBuildingOpensAtStageNine) {
  for (int stage : {8, 9}) {
    start(stage);
    go(1, 0);
    ASSERT_TRUE(tap("UI/Screen/Content/E/next"));
    if (stage == 8) {
      EXPECT_EQ(said(), line_of("管理棟禁止共通"));
      EXPECT_EQ(pager->currentSection, 1);
    } else {
      EXPECT_EQ(said(), "");
      EXPECT_EQ(pager->currentSection, 2);
    }
  }
  // A move made by the stage directly is not held back.
  start(8);
  go(2, 0);
  EXPECT_EQ(pager->currentSection, 2);
}

TEST_F(AreaScreensTest, NextButtonsOfDFAndGLeadOn) {
  start(9);
  struct Case {
    int section, row;
    const char* next;
    int to_section, to_row;
  };
  const Case cases[] = {{0, 3, "UI/Screen/Content/D/next", 0, 0},
                        {2, 0, "UI/Screen/Content/F/next", 1, 0},
                        {3, 0, "UI/Screen/Content/G/next", 0, 3}};
  for (const Case& c : cases) {
    go(c.section, c.row);
    ASSERT_TRUE(tap(c.next)) << c.next;
    EXPECT_EQ(pager->currentSection, c.to_section) << c.next;
    EXPECT_EQ(pager->now_screen, c.to_row) << c.next;
  }
}

TEST_F(AreaScreensTest, NightPicturesAndTheNightCleanUpBeginAtStageSeven) {
  struct Picture {
    const char* path;
    const char* day;
    const char* night;
  };
  const Picture pictures[] = {{"UI/Screen/Content/D", "d_bg_day", "d_bg_night"},
                              {"UI/Screen/Evacuation/E", "e_bg_day", "e_bg_night"},
                              {"UI/Screen/Evacuation/E/bg", "e_bg2_day", "e_bg2_night"},
                              {"UI/Screen/Evacuation/F", "f_bg_day", "f_bg_night"}};
  const char* cleared[] = {"UI/Screen/Content/D/recipe4", "UI/Screen/Content/D/d_axe",
                           "UI/Screen/Evacuation/E/e_hard_case",
                           "UI/Screen/Evacuation/E/recipe1", "UI/Screen/Evacuation/E/recipe2"};
  for (int stage : {6, 7}) {
    start(stage);
    const bool night = stage == 7;
    for (const Picture& p : pictures)
      EXPECT_EQ(sprite(p.path), night ? p.night : p.day) << p.path << " stage " << stage;
    for (const char* path : cleared)
      EXPECT_EQ(find(path) == nullptr, night) << path << " stage " << stage;
    EXPECT_EQ(sprite("UI/Screen/Evacuation/G"), "g_tent_dark");
  }
}

TEST_F(AreaScreensTest, SteppingOutOfTheTentSwitchesTheRainOn) {
  start(12);
  eng::SceneObject* rain = find("Rain/RainPrefab2D");
  ASSERT_NE(rain, nullptr);
  EXPECT_EQ(pager->currentSection, 3);
  EXPECT_EQ(rain->rect().scale.x, 0);  // stage 12 starts in the tent with the rain hidden
  ASSERT_TRUE(tap("UI/MoveArea/BottomBtn"));
  EXPECT_EQ(rain->rect().scale.x, 1);
  EXPECT_EQ(pager->currentSection, 0);
  // Again, with the rain already on: the move still happens.
  go(3, 0);
  ASSERT_TRUE(tap("UI/MoveArea/BottomBtn"));
  EXPECT_EQ(rain->rect().scale.x, 1);
  EXPECT_EQ(pager->now_screen, 2);
}

TEST_F(AreaScreensTest, TheCandleChoosesTheTentsPictureByName) {
  start(12);
  eng::SceneObject* tent = find("UI/Screen/Evacuation/G");
  if (!tent) tent = find("UI/Screen/Content/G");
  ASSERT_NE(tent, nullptr);
  EXPECT_EQ(eng::send_to_all(*tent, "Torch", {}).failures.size(), 0u);
  EXPECT_EQ(sprite(tent->path()), "g_tent_lit");
  eng::send_to_all(*tent, "Dark", {});
  EXPECT_EQ(sprite(tent->path()), "g_tent_dark");
}

}  // namespace
}  // namespace areastest
