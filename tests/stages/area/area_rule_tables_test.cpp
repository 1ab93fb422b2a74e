// The by-stage and by-state rules of the area scripts as tables: the trunk by stage, the
// driver's door by stage and third key, the trunk's window by the rebar, and the tarp ground's
// peg target and pictures over the chain's states.
#include <gtest/gtest.h>

#include "stages/area_a/a_trank.h"
#include "stages/area_a/a_trunk_scripts.h"
#include "stages/area_b/b_car_door.h"
#include "stages/area_c/tarp_states.h"

namespace {

// Calls the rule functions directly, without a scene or an engine, and compares rows of inputs
// with expected results. Item states are plain strings in which USED2 is distinct from USED. A
// failing row prints its inputs, so it can be found in its table. The trunk rows show that no
// single threshold will do: open in 2, shut in 3, 8 and 9, open with its inner part in 10, 12 and
// 13, shut again in 14.
TEST(AreaRuleTables, TrunkByStage) {
  struct Case {
    int stage;
    bool open, inner_open;
  };
  const Case cases[] = {{1, false, false}, {2, true, false},  {3, false, false},
                        {8, false, false}, {9, false, false}, {10, true, true},
                        {12, true, true},  {13, true, true},  {14, false, false}};
  for (const Case& c : cases) {
    const game::TrunkLook look = game::trunk_look(c.stage);
    EXPECT_EQ(look.open, c.open) << c.stage;
    EXPECT_EQ(look.inner_open, c.inner_open) << c.stage;
  }
}

TEST(AreaRuleTables, DriversDoorByStageAndThirdKey) {
  struct Case {
    int stage;
    const char* key3;
    bool opens;
    const char* line;
  };
  // In these rows the third key decides only in stage 9, where USED opens and AVAILABLE refuses;
  // in stage 1 even USED does not help. A door that opens has an empty line, and stage 0 opens
  // too.
  const Case cases[] = {
      {1, "", false, "STAGE1_運転席ロック"},
      {1, "USED", false, "STAGE1_運転席ロック"},
      {2, "", true, ""},
      {3, "USED", false, "運転席開閉禁止共通"},
      {8, "", false, "運転席開閉禁止共通"},
      {9, "USED", true, ""},
      {9, "AVAILABLE", false, "STAGE9_運転席"},
      {10, "", false, "STAGE9_車鍵なし次回"},
      {11, "USED2", false, "STAGE9_車鍵なし次回"},
      {12, "", true, ""},
      {13, "AVAILABLE", true, ""},
      {0, "", true, ""},
  };
  for (const Case& c : cases) {
    const game::DoorVerdict verdict = game::door_verdict(c.stage, c.key3);
    EXPECT_EQ(verdict.opens, c.opens) << c.stage << " " << c.key3;
    EXPECT_EQ(verdict.line, c.line) << c.stage << " " << c.key3;
  }
}

TEST(AreaRuleTables, TrunkWindowByRebar) {
  // STREQ compares the characters; EXPECT_EQ on two C strings would compare their addresses.
  EXPECT_STREQ(game::a_trank::window_for("USED"), "w_a_trank_open");
  for (const char* rebar : {"", "AVAILABLE", "USED2"}) {
    EXPECT_STREQ(game::a_trank::window_for(rebar), "w_a_trank") << rebar;
  }
}

TEST(AreaRuleTables, PegSpotTargetOverTheChainsStates) {
  struct Case {
    const char *peg, *hammer, *pole, *target;
  };
  // An AVAILABLE peg is the target whatever the other two are. Once it is USED, the hammer must be
  // AVAILABLE, and then the pole decides: USED gives item_hammer, empty or AVAILABLE gives
  // __NOT_USED_POLE__, and USED2 gives __NONE__.
  const Case cases[] = {
      {"AVAILABLE", "", "", "item_peg"},
      {"AVAILABLE", "USED", "USED", "item_peg"},
      {"USED", "AVAILABLE", "", "__NOT_USED_POLE__"},
      {"USED", "AVAILABLE", "AVAILABLE", "__NOT_USED_POLE__"},
      {"USED", "AVAILABLE", "USED", "item_hammer"},
      {"USED", "AVAILABLE", "USED2", "__NONE__"},
      {"USED", "", "USED", "__NONE__"},
      {"USED", "USED", "USED", "__NONE__"},
      {"", "AVAILABLE", "USED", "__NONE__"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::tarp::peg_target({c.peg, c.hammer, c.pole}), c.target)
        << c.peg << "/" << c.hammer << "/" << c.pole;
  }
}

TEST(AreaRuleTables, TarpPicturesOverTheChainsStates) {
  struct Case {
    // Columns run pole, peg, hammer here, while look takes peg, hammer, pole, so the call below
    // reorders them. All three are strings, and a swap would compile unnoticed.
    const char *pole, *peg, *hammer;
    bool pole_parts, peg_in, peg_hammered, built;
    // A value of -1 does not mean unbuilt: a USED pole with a USED2 peg is built and still gives
    // -1. With a USED pole, an empty or AVAILABLE peg gives 0 and a USED one gives 1.
    int sprite;
  };
  // In these rows pole_parts and built follow the pole alone. A USED peg is either in or hammered,
  // never both, and a USED hammer makes the difference.
  const Case cases[] = {
      {"", "", "", false, false, false, false, -1},
      {"AVAILABLE", "AVAILABLE", "AVAILABLE", false, false, false, false, -1},
      {"USED", "", "", true, false, false, true, 0},
      {"USED", "AVAILABLE", "AVAILABLE", true, false, false, true, 0},
      {"", "USED", "", false, true, false, false, -1},
      {"AVAILABLE", "USED", "AVAILABLE", false, true, false, false, -1},
      {"USED", "USED", "AVAILABLE", true, true, false, true, 1},
      {"USED", "USED", "USED", true, false, true, true, 1},
      {"USED", "USED2", "", true, false, false, true, -1},
  };
  for (const Case& c : cases) {
    const game::tarp::Look look = game::tarp::look({c.peg, c.hammer, c.pole});
    const std::string at = std::string(c.pole) + "/" + c.peg + "/" + c.hammer;
    EXPECT_EQ(look.pole_parts, c.pole_parts) << at;
    EXPECT_EQ(look.peg_in, c.peg_in) << at;
    EXPECT_EQ(look.peg_hammered, c.peg_hammered) << at;
    EXPECT_EQ(look.built, c.built) << at;
    EXPECT_EQ(look.built_sprite, c.sprite) << at;
  }
}

}  // namespace
