// Stage 3's script.
#include "stages/stage/stage3.h"

#include "runtime/stage/controllers/serif_controller.h"

namespace game {

// Only readies the dialogue at the start; the messages it answers come from `StageMessages`, and a
// null `serifController` skips the preparation.
void Stage3::describe(eng::ClassBuilder<Stage3>& c) {
  c.inject("serifController", &Stage3::serifController).op("ScreenOffset", &Stage3::ScreenOffset);
  bind_dialogue_messages(c);
}

void Stage3::start() {
  if (serifController) serifController->PrepareHidden();
}

}  // namespace game
