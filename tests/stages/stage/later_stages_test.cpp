// The frame of the stage scripts 6 to 13: which of them hide the play controls at their first
// frame, where each places the view (stage 7 has no `ScreenOffset`), and the rain hidden as
// stages 12 and 13 start in the tent.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace stagescripts {
namespace {

TEST_F(StageScriptTest, LaterStagesHideTheControlsAndPlaceTheViewByTheirFrame) {
  struct Case {
    int stage;
    bool hides_controls;
    int section, row;  // where the view is one second after the attachment
    bool offset_op;
  };
  const Case cases[] = {{6, true, 0, 3, true},   {7, true, 0, 0, false},  {8, true, 0, 0, true},
                        {9, false, 0, 3, true},  {10, false, 0, 3, true}, {11, false, 0, 0, true},
                        {12, false, 3, 0, true}, {13, false, 3, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    start(c.stage);
    EXPECT_EQ(shown("UI/UIHeader"), !c.hides_controls);
    EXPECT_EQ(shown("UI/MoveArea"), !c.hides_controls);
    EXPECT_EQ(eng::has_operation(*script, "ScreenOffset"), c.offset_op);
    engine.advance(1.0);
    EXPECT_EQ(pager->currentSection, c.section);
    EXPECT_EQ(view_row(), c.row);
    EXPECT_EQ(find("Rain/RainPrefab2D")->rect().scale.x == 0, c.stage >= 12);
  }
}

}  // namespace
}  // namespace stagescripts
