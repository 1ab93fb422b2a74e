// The campsite's people answer a tap with the line of the stage being played; the cleaner's
// stage-3 line depends on whether the wet mop was used.
#include <gtest/gtest.h>

#include "tests/areas/area_fixture.h"

namespace areastest {
namespace {

class CharactersTest : public AreaTest {};

TEST_F(CharactersTest, EachAnswersWithItsStagesLine) {
  struct Case {
    const char* who;
    int stage;
    const char* mop;    // the wet mop's saved state
    const char* block;  // nullptr: no line
  };
  const Case cases[] = {
      {"humanA", 2, "", "STAGE2_宮司"},
      {"humanA", 5, "", "STAGE5_宮司"},
      {"humanA", 8, "", "STAGE8_宮司"},
      {"humanA", 1, "", nullptr},
      {"humanA", 9, "", nullptr},
      {"humanB", 1, "", "STAGE1_入口_神社の人_1"},
      {"humanB", 3, "", "STAGE3_掃除の人"},
      {"humanB", 3, "AVAILABLE", "STAGE3_掃除の人"},
      {"humanB", 3, "USED", "STAGE3_掃除完了"},
      {"humanB", 6, "", "STAGE6_掃除の人"},
      {"humanB", 4, "USED", nullptr},
      {"humanC", 2, "", "STAGE2_子供タップ時"},
      {"humanC", 3, "", "STAGE3_子供"},
      {"humanC", 4, "", "STAGE4_ノベル"},
      {"humanC", 5, "", "子供共通"},
      {"humanC", 13, "", "子供共通"},
  };
  int started = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.who) + " stage " + std::to_string(c.stage) + " mop " + c.mop);
    if (c.stage != started || *c.mop) {
      start(c.stage, {{"item_wetmop", c.mop}});
      go(0, 3);
      started = *c.mop ? 0 : c.stage;
    }
    ASSERT_TRUE(tap(std::string(kPageD) + "/" + c.who));
    EXPECT_EQ(said(), c.block ? line_of(c.block) : "");
    // Stage 4's opening opens the firewood bundle's close-up over the page.
    dismiss_dialogue();
    if (shown("UpItem/UpItem")) {
      ASSERT_TRUE(tap("UpItem/UpItem/Close"));
    }
    // Taps change nothing: the same line again.
    ASSERT_TRUE(tap(std::string(kPageD) + "/" + c.who));
    EXPECT_EQ(said(), c.block ? line_of(c.block) : "");
  }
}

}  // namespace
}  // namespace areastest
