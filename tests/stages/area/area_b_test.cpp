// Area B on the shipped stage scene: the door's answer reached by name, the log's two cuts in
// stage 10 and its later look, the tablet charged with the cable from stage 11 on, and the tree
// number taking the mark plate.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "tests/stages/area/area_scripts_fixture.h"

namespace areatest {
namespace {

// Plays area B through what a player would touch: a test starts a stage, taps objects by path or
// calls a script method by name, then checks results such as the stored item state, the icon in
// the bar, the visible objects and the dialogue line. Starting a stage loads the scene again and
// looks up the controllers anew, so object pointers must be fetched again after each start. The
// log test taps without the tool first to fix the refusal, then with it selected.
class AreaBTest : public AreaScriptTest {
 protected:
  std::string page(const std::string& path) const { return std::string(kPageB) + path; }
};

TEST_F(AreaBTest, TheDoorAnswersByName) {
  start(1);
  frames(5);
  // The caller knows only the method's name: done() tells that the call went through, and value
  // carries the refusal.
  eng::CallResult answer = eng::call_first(*find(page("b_car_door")), "CheckExec");
  ASSERT_TRUE(answer.done());
  EXPECT_EQ(answer.value.as<bool>(), false);
  EXPECT_TRUE(dialogue_shows("驾驶座的门锁着。现在还用不着开车。"));
}

TEST_F(AreaBTest, InStageTenTheChainsawCutsTheLogAndTheAxeSplitsIt) {
  start(10);
  frames(5);
  ASSERT_TRUE(click(page("b_log")));
  EXPECT_TRUE(dialogue_shows("好粗的圆木，徒手可弄不断。"));
  close_dialogue();
  carry("item_chainsaw");
  ASSERT_TRUE(click(page("b_log")));
  EXPECT_EQ(state("item_chainsaw"), "USED");
  EXPECT_EQ(carried("item_chainsaw"), nullptr);
  EXPECT_TRUE(shown(page("b_log/cut")));

  ASSERT_TRUE(click(page("b_log/cut/atari")));
  EXPECT_TRUE(dialogue_shows("锯开了一道口子，再用斧头劈一下就好。"));
  close_dialogue();
  carry("item_axe");
  ASSERT_TRUE(click(page("b_log/cut/atari")));
  // The axe ends as USED2, unlike the chainsaw's USED, so a check for exactly USED would miss it.
  EXPECT_EQ(state("item_axe"), "USED2");
  EXPECT_FALSE(shown(page("b_log/cut")));
  ASSERT_TRUE(shown(page("b_log/cuttree/item_cuttree")));
  // Scripts on a hidden object start once it is shown, so a frame passes before the newly shown
  // tree is tapped.
  frame();

  // The cut tree takes its parent with it and uncovers the cut log and the tree number.
  ASSERT_TRUE(click(page("b_log/cuttree/item_cuttree")));
  frame();
  EXPECT_EQ(find(page("b_log/cuttree")), nullptr);
  EXPECT_NE(carried("item_cuttree"), nullptr);
  EXPECT_TRUE(shown(page("b_wood_re")));
  EXPECT_TRUE(shown(page("b_treenumber")));
}

TEST_F(AreaBTest, FromStageElevenTheCutLogShowsAndTheLogTakesNoTaps) {
  // Stages 10 and 11 stand on both sides of the switch, and 13 shows that the later look lasts.
  for (int stage : {10, 11, 13}) {
    start(stage);
    frames(5);
    EXPECT_EQ(shown(page("b_wood_re")), stage >= 11) << stage;
    EXPECT_EQ(shown(page("b_treenumber")), stage >= 11) << stage;
    EXPECT_EQ(component<eng::Graphic>(page("b_log"))->raycast_target, stage < 11) << stage;
  }
}

TEST_F(AreaBTest, TheTabletChargesWithTheCableFromStageEleven) {
  start(10);
  frames(5);
  open_window("B", "w_b_car_door");
  carry("item_cable");
  ASSERT_TRUE(click(std::string(kShow) + "w_b_car_door/item_tablet"));
  EXPECT_TRUE(dialogue_shows("平板电脑没电了，开不了机。"));
  EXPECT_NE(carried("item_cable"), nullptr);
  // In stage 10 the selected cable changes nothing: it stays in the bar and AVAILABLE, so it is
  // not spent too early.
  EXPECT_EQ(state("item_cable"), "AVAILABLE");

  start(11);
  frames(5);
  open_window("B", "w_b_car_door");
  ASSERT_TRUE(click(std::string(kShow) + "w_b_car_door/item_tablet"));
  EXPECT_TRUE(dialogue_shows("平板电脑没电了，开不了机。")) << "no cable selected";
  close_dialogue();
  carry("item_cable");
  ASSERT_TRUE(click(std::string(kShow) + "w_b_car_door/item_tablet"));
  EXPECT_TRUE(dialogue_shows("接上充电线，平板电脑开始充电了。"));
  EXPECT_EQ(state("item_cable"), "USED");
  EXPECT_EQ(carried("item_cable"), nullptr);
  EXPECT_TRUE(shown(std::string(kShow) + "w_b_car_door/item_tablet/cable"));
}

TEST_F(AreaBTest, TheTreeNumberShowsTheFixedPlateExactlyWhenItIsUsed) {
  start(11);
  frames(5);
  open_window("B", "w_b_treenumber");
  frame();
  const std::string window = std::string(kShow) + "w_b_treenumber";
  EXPECT_FALSE(find(window + "/used")->active_self());
  carry("item_markplate");
  ASSERT_TRUE(click(window));
  EXPECT_EQ(state("item_markplate"), "USED");
  EXPECT_TRUE(find(window + "/used")->active_self());
  // Stored state and argument are set against each other: AVAILABLE in the data, USED passed in.
  // The picture hides, so InitTask goes by the data.
  query->UpdObjectData("item_markplate", "AVAILABLE");
  ASSERT_TRUE(eng::call_first(*find(window), "InitTask", {std::string("USED")}).done());
  EXPECT_FALSE(find(window + "/used")->active_self()) << "the argument is not read";
}

TEST_F(AreaBTest, TheDirtAndTheFirewoodSpaceByStage) {
  struct Case {
    int stage;
    bool dirt, space;
    const char* line;
  };
  // The dirt is gone in stage 3 but the firewood space only in stage 7, so the middle case proves
  // that the two do not switch together.
  for (const Case& c : {Case{2, true, true, "车身上沾满了泥，等下雨冲一冲吧。"},
                        Case{3, false, true, "一场雨把车上的泥冲干净了。"},
                        Case{7, false, false, "一场雨把车上的泥冲干净了。"}}) {
    start(c.stage);
    auto* dirt = component<eng::Image>(page("b_yogore"));
    EXPECT_EQ(dirt->alpha() > 0.0f, c.dirt) << c.stage;
    // A clean car needs both: alpha at 0 and no sprite left.
    EXPECT_EQ(dirt->sprite != nullptr, c.dirt) << c.stage;
    EXPECT_EQ(find(std::string(kWinB) + "w_b_yogore/on")->active_self(), c.dirt) << c.stage;
    EXPECT_EQ(shown(page("b_firewood_space")), c.space) << c.stage;
    // The log text is part of the check: the fixed prefix followed by the stage number, uuuuuuuu2
    // for stage 2. Changing it in the script breaks this test.
    EXPECT_TRUE(logged("uuuuuuuu" + std::to_string(c.stage))) << c.stage;
    // The window is called where it lies under Hiddens, without being opened first.
    ASSERT_TRUE(eng::call_first(*find(std::string(kWinB) + "w_b_yogore"), "Gimmick").done());
    EXPECT_TRUE(dialogue_shows(c.line)) << c.stage;
  }
}

}  // namespace
}  // namespace areatest
