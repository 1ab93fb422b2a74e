// Stage 1's script.
#include "stages/stage/stage1.h"

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/serif_controller.h"

namespace game {

// Readies the dialogue when the stage starts, moves the view to row 3 of section 0 after a delay,
// and on `End` asks the director for the closing block. Calls to the two controllers are skipped
// while their references are null.
void Stage1::describe(eng::ClassBuilder<Stage1>& c) {
  c.inject("serifController", &Stage1::serifController)
      .inject("gameController", &Stage1::gameController)
      .op("ScreenOffset", &Stage1::ScreenOffset)
      .op("End", &Stage1::End);
  bind_dialogue_messages(c);
}

void Stage1::start() {
  if (serifController) serifController->PrepareHidden();
}

void Stage1::ScreenOffset() {
  StageFrame::place_view(*this, 0, 3, kMoveDelay);
}

void Stage1::End() {
  // Resolved once, so the log line and the call below speak of the same object.
  GameController* director = gameController.get();
  log().debug("gameController = " +
              (director ? director->object().name() + " (" + director->class_name() + ")"
                        : std::string("null")));
  if (director) director->SerifShow(kEndBlock);
}

}  // namespace game
