// Area A on the shipped stage scene: the trunk by stage, the stage-9 keyhole with the third key,
// the lever turned with the rebar under the input blocker, the trunk's window by the rebar and
// the brake lamp's restore.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "tests/stages/area/area_scripts_fixture.h"

namespace areatest {
namespace {

class AreaATest : public AreaScriptTest {
 protected:
  std::string page(const std::string& path) const { return std::string(kPageA) + path; }
  // Steps until the restores have run.
  void settle() { frames(5); }
};

TEST_F(AreaATest, TheTrunkLooksByStage) {
  struct Case {
    int stage;
    bool open, tarp_box, inner, keyhole;
  };
  for (const Case& c : {Case{1, false, true, false, true}, Case{2, true, false, false, false},
                        Case{3, false, true, false, true}, Case{10, true, false, true, false},
                        Case{13, true, false, true, false}}) {
    start(c.stage);
    settle();
    EXPECT_EQ(shown(page("a_trunk_open")), c.open) << c.stage;
    EXPECT_EQ(find(page("a_trunk_open/item_tarp_box"))->active_self(), c.tarp_box) << c.stage;
    EXPECT_EQ(find(page("a_trunk_open/trank_opened_obj"))->active_self(), c.inner) << c.stage;
    EXPECT_EQ(shown(page("a_trunk_keyhole")), c.keyhole) << c.stage;
    EXPECT_EQ(shown(page("a_car_sticker")), c.keyhole) << c.stage;
    EXPECT_EQ(shown(page("a_spare_tire")), c.keyhole) << c.stage;
    // From stage 7 the page and the opened trunk (first shown then) take their night pictures.
    const bool night = c.stage >= 7;
    auto* page_image = component<eng::Image>("UI/Screen/Content/A");
    EXPECT_EQ(page_image->sprite && page_image->sprite->name == "a_night", night) << c.stage;
    if (c.open) {
      EXPECT_EQ(component<eng::Image>(page("a_trunk_open"))->sprite->name,
                night ? "a_trunk_open_night" : "a_trunk_open")
          << c.stage;
    }
  }
}

TEST_F(AreaATest, InStageNineOnlyTheThirdKeyOpensTheTrunkAtNight) {
  start(9);
  settle();
  open_window("A", "w_a_trunk_keyhole");
  const std::string atari = std::string(kShow) + "w_a_trunk_keyhole/a_trunk_keyhole_atari";
  // Neither key carried.
  ASSERT_TRUE(click(atari));
  EXPECT_TRUE(dialogue_shows("天黑了，后备箱还锁着。得先找到车钥匙。"));
  close_dialogue();
  // The old key does not open it while the third one is carried.
  carry("item_car_key3", false);
  carry("item_car_key");
  ASSERT_TRUE(click(atari));
  EXPECT_TRUE(dialogue_shows("后备箱锁着，这把钥匙打不开。"));
  close_dialogue();
  EXPECT_TRUE(shown(page("a_trunk_keyhole")));

  carry("item_car_key3");
  ASSERT_TRUE(click(atari));
  EXPECT_EQ(state("item_car_key3"), "USED");
  EXPECT_EQ(carried("item_car_key3"), nullptr);
  EXPECT_NE(carried("item_car_key"), nullptr);
  EXPECT_TRUE(shown(page("a_trunk_open")));
  EXPECT_FALSE(shown(page("a_trunk_keyhole")));
  EXPECT_FALSE(shown(page("a_car_sticker")));
  EXPECT_FALSE(shown(page("a_spare_tire")));
  EXPECT_FALSE(find(page("a_trunk_open/item_tarp_box"))->active_self());
  EXPECT_EQ(component<eng::Image>(page("a_trunk_open"))->sprite->name, "a_trunk_open_night");
  frame();
  EXPECT_EQ(find(std::string(kShow) + "w_a_trunk_keyhole"), nullptr) << "the window is popped";
}

TEST_F(AreaATest, TheRebarTurnsTheLeverWhileAllInputIsHeld) {
  start(9);
  settle();
  // The rebar carried but not used: the trunk opens its window with the lever.
  carry("item_rebar", false);
  auto* trank = find(page("a_trunk_open/a_trank"));
  ASSERT_NE(trank, nullptr);
  find(page("a_trunk_open"))->set_active(true);
  upwin->setCurrentScreen("A");  // the player stands behind the car
  frame();
  ASSERT_TRUE(click(page("a_trunk_open/a_trank")));
  frame();
  ASSERT_TRUE(shown(std::string(kShow) + "w_a_trank"));
  const std::string lever = std::string(kShow) + "w_a_trank/lever";
  ASSERT_TRUE(click(lever));
  EXPECT_TRUE(dialogue_shows("拉杆卡住了，徒手扳不动。要是有根结实的棍子就好了。"));
  close_dialogue();

  items->ItemFocusObj = carried("item_rebar");
  ASSERT_TRUE(click(lever));
  EXPECT_EQ(state("item_rebar"), "USED");
  EXPECT_TRUE(shown("UI/DenyScreen"));
  frames(15);  // a quarter of the turn
  EXPECT_TRUE(shown("UI/DenyScreen"));
  frames(30);
  EXPECT_FALSE(shown("UI/DenyScreen"));
  EXPECT_EQ(upwin->Show->child_count(), 1u);
  EXPECT_TRUE(shown(std::string(kShow) + "w_a_trank_open"));
  EXPECT_TRUE(find(page("a_trunk_open/trank_opened_obj"))->active_self());
  EXPECT_NEAR(find(std::string(kWinA) + "w_a_trank/lever/screw")->rect().rotation, 0.0f, 1e-3);

  // With the rebar used the trunk opens its inner part.
  upwin->popall();
  frame();
  ASSERT_TRUE(click(page("a_trunk_open/a_trank")));
  frame();
  EXPECT_TRUE(shown(std::string(kShow) + "w_a_trank_open"));
}

TEST_F(AreaATest, TheBrakeLampIsLitOnlyForTheExactStateOn) {
  start(2);
  settle();
  eng::SceneObject* lamp = find(page("a_breaklamp"));
  for (const char* stat : {"ON", "", "on", "OPEN", "ON"}) {
    ASSERT_TRUE(eng::call_first(*lamp, "InitTask", {std::string(stat)}).done());
    EXPECT_EQ(lamp->active_self(), std::string(stat) == "ON") << stat;
  }
}

}  // namespace
}  // namespace areatest
