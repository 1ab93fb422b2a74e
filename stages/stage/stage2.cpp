// Stage 2's script.
#include "stages/stage/stage2.h"

#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Readies the dialogue when the stage starts, moves the view to row 3 of section 0 after a delay,
// and pops one window when the tarp event arrives. Both controllers may be null, which skips the
// call.
void Stage2::describe(eng::ClassBuilder<Stage2>& c) {
  c.inject("serifController", &Stage2::serifController)
      .inject("upwinController", &Stage2::upwinController)
      .op("ScreenOffset", &Stage2::ScreenOffset)
      .op("OnCompleteTarp", &Stage2::OnCompleteTarp);
  bind_dialogue_messages(c);
}

void Stage2::start() {
  if (serifController) serifController->PrepareHidden();
}

void Stage2::ScreenOffset() {
  StageFrame::place_view(*this, 0, 3, kMoveDelay);
}

void Stage2::OnCompleteTarp() {
  if (upwinController) upwinController->pop();
}

}  // namespace game
