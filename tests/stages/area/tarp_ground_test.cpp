// The tarp ground's window on the shipped stage scene: the pictures its restores make over the
// chain's states, and the window opening in every state.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "tests/stages/area/area_scripts_fixture.h"

namespace areatest {
namespace {

class TarpGroundTest : public AreaScriptTest {};

TEST_F(TarpGroundTest, TheRestoresDrawTheChainsStates) {
  start(2);
  frames(5);
  const std::string window = std::string(kWinC) + "w_c_tarp_ground";
  const std::string built = std::string(kPageC) + "c_tarp_built";
  struct Case {
    const char *pole, *peg, *hammer;
    bool pole_parts, peg_in, peg_hammered, built;
    const char* sprite;
  };
  // Both pole parts and the built tarp follow a used pole. peg_in needs a used peg while the
  // hammer is unused, and peg_hammered takes its place once the hammer is used. The built picture
  // goes from _0 to _1 with the peg, so USED/USED/AVAILABLE gives the pole parts, peg_in and
  // c_tarp_built_1.
  const Case cases[] = {
      {"AVAILABLE", "AVAILABLE", "", false, false, false, false, ""},
      {"USED", "AVAILABLE", "", true, false, false, true, "c_tarp_built_0"},
      {"AVAILABLE", "USED", "AVAILABLE", false, true, false, false, ""},
      {"USED", "USED", "AVAILABLE", true, true, false, true, "c_tarp_built_1"},
      {"USED", "USED", "USED", true, false, true, true, "c_tarp_built_1"},
  };
  for (const Case& c : cases) {
    query->UpdObjectData("item_tarp_pole", c.pole);
    query->UpdObjectData("item_peg", c.peg);
    query->UpdObjectData("item_hammer", c.hammer);
    // Switched off before each restore, so a true result below must come from this row's InitTask
    // and not be left over from the row before.
    find(built)->set_active(false);
    ASSERT_TRUE(eng::call_first(*find(window), "InitTask", {std::string()}).done());
    frames(2);
    const std::string at = std::string(c.pole) + "/" + c.peg + "/" + c.hammer;
    EXPECT_EQ(find(window + "/pole_stand")->active_self(), c.pole_parts) << at;
    EXPECT_EQ(find(window + "/pole_rope")->active_self(), c.pole_parts) << at;
    EXPECT_EQ(find(window + "/peg_in")->active_self(), c.peg_in) << at;
    EXPECT_EQ(find(window + "/peg_hammered")->active_self(), c.peg_hammered) << at;
    EXPECT_EQ(find(built)->active_self(), c.built) << at;
    if (c.built) {
      EXPECT_EQ(component<eng::Image>(built)->sprite->name, c.sprite) << at;
    }
    // CheckExec is asked of the opener on the page, not of the window restored above, and must
    // answer true even in the first row, where nothing is used yet.
    eng::CallResult opens =
        eng::call_first(*find(std::string(kPageC) + "c_tarp_ground"), "CheckExec");
    ASSERT_TRUE(opens.done());
    EXPECT_EQ(opens.value.as<bool>(), true) << at;
  }
}

}  // namespace
}  // namespace areatest
