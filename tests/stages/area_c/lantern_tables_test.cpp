// The lantern chain's tables, the lantern decoration's lines and the accessory box's tables on
// the shipped stage scene.
#include <gtest/gtest.h>

#include "stages/area_c/c_lantern.h"
#include "stages/area_c/c_screen.h"
#include "tests/stages/area_c/area_c_fixture.h"

namespace areac {
namespace {

// Works on plain LanternStates values, so no scene is loaded.
TEST(LanternStates, StandTargetPictures) {
  struct Case {
    game::LanternStates s;
    const char* target;
    int stand, screen;
  };
  // The screen picture is the stand picture less one, except for USED/USED2/empty, where stand 2
  // goes with screen 0, so neither can be derived from the other. Used fuel with an empty or
  // available match gives __DONTSUSPEND__ while the lantern is AVAILABLE; once it is USED, the
  // same two states give __NONE__ and item_match.
  const Case cases[] = {
      {{"AVAILABLE", "", ""}, "item_rantan", 1, 0},
      {{"AVAILABLE", "AVAILABLE", "USED"}, "item_rantan", 1, 0},
      {{"AVAILABLE", "USED", "USED"}, "item_rantan", 1, 0},
      {{"AVAILABLE", "USED", ""}, "__DONTSUSPEND__", 1, 0},
      {{"AVAILABLE", "USED", "AVAILABLE"}, "__DONTSUSPEND__", 1, 0},
      {{"AVAILABLE", "USED", "USED2"}, "__NONE__", 1, 0},
      {{"AVAILABLE", "USED2", ""}, "__NONE__", 1, 0},
      {{"USED", "AVAILABLE", ""}, "item_fuel", 2, 1},
      {{"USED", "", ""}, "__NONE__", 2, 1},
      {{"USED", "USED", "AVAILABLE"}, "item_match", 2, 1},
      {{"USED", "USED", ""}, "__NONE__", 2, 1},
      {{"USED", "USED", "USED"}, "__NONE__", 3, 2},
      {{"USED", "USED2", ""}, "__NONE__", 2, 0},
      {{"USED", "USED", "USED2"}, "__NONE__", 1, 0},
      {{"", "AVAILABLE", "AVAILABLE"}, "__NONE__", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s.rantan + "/" + c.s.fuel + "/" + c.s.match);
    EXPECT_EQ(c.s.stand_target(), c.target);
    EXPECT_EQ(c.s.stand_picture(), c.stand);
    EXPECT_EQ(c.s.screen_picture(), c.screen);
  }
}

class AreaCScreenTest : public AreaCTest {};

TEST_F(AreaCScreenTest, LanternDecorationLineByStage) {
  const std::string deco = std::string(kPage) + "/lantern_obj";
  open_stage(4);
  click(deco);
  EXPECT_TRUE(says("挂着一串可爱的彩灯装饰"));
  // A false answer comes only after says has stepped its full 120 frames, so a late stage 5 line
  // would be caught too.
  EXPECT_FALSE(says("彩灯装饰旁边还空着"));
  open_stage(5);
  click(deco);
  EXPECT_TRUE(says("彩灯装饰旁边还空着"));
}

TEST_F(AreaCScreenTest, AccessoryBoxTables) {
  struct Case {
    const char* lock;
    const char* parts;
    bool opened, parts_shown;
  };
  // The box looks open when the lock is OPEN and the parts are not USED2; the parts show only
  // while their state is also empty. OPEN/USED therefore gives an open box without parts, and
  // OPEN/USED2 a closed one.
  const Case cases[] = {{"", "AVAILABLE", false, false},
                        {"OPEN", "", true, true},
                        {"OPEN", "AVAILABLE", true, false},
                        {"OPEN", "USED", true, false},
                        {"OPEN", "USED2", false, false}};
  open_stage(3);
  const std::string table = std::string(kPage) + "/c_table2";
  const std::string window = std::string(kWinC) + "/w_c_table2";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lock) + "/" + c.parts);
    query->UpdObjectData("c_accessory_box_inputbox", c.lock);
    query->UpdObjectData("item_machine_parts", c.parts);
    // The close-up window and the page's table keep separate pictures, so each gets its own
    // InitTask before the two are compared.
    for (const std::string& path : {window, table}) {
      ASSERT_TRUE(eng::send_to_all(*find(path), "InitTask", {eng::Value(std::string())}).reached);
    }
    EXPECT_EQ(find(table + "/opened")->active_self(), c.opened);
    EXPECT_EQ(find(window + "/opened")->active_self(), c.opened);
    EXPECT_EQ(find(table + "/machine_parts_obj")->active_self(), c.parts_shown);
    EXPECT_EQ(find(window + "/item_machine_parts")->active_self(), c.parts_shown);
  }
}

TEST_F(AreaCScreenTest, NightLookFromStage7) {
  open_stage(6);
  // Shows that the path is right in stage 6, so its absence in stage 7 means something. find also
  // returns inactive objects, so the null results below require removal, not mere hiding.
  EXPECT_NE(find(std::string(kPage) + "/lantern_obj"), nullptr);
  open_stage(7);
  for (const char* gone : {"d_axe", "lantern_obj", "c_lantern_light", "recipe3"})
    EXPECT_EQ(find(std::string(kPage) + "/" + gone), nullptr) << gone;
  EXPECT_EQ(component<eng::Image>(kPage)->sprite, component<game::C>(kPage)->NightSprite);
}

}  // namespace
}  // namespace areac
