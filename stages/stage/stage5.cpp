// Stage 5's script.
#include "stages/stage/stage5.h"

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Drives the table window and a full-screen fade around the dialogue. `start` looks up the fade
// view that `End3` darkens and `End4` lightens and destroys. `End2` drops that view too before
// clearing the stage, so the last picture is not left behind it.
void Stage5::describe(eng::ClassBuilder<Stage5>& c) {
  c.inject("serifController", &Stage5::serifController)
      .inject("upwinController", &Stage5::upwinController)
      .inject("gameController", &Stage5::gameController)
      .op("ScreenOffset", &Stage5::ScreenOffset)
      .op("Start1", &Stage5::Start1)
      .op("Start2", &Stage5::Start2)
      .op("End3", &Stage5::End3)
      .op("End4", &Stage5::End4)
      .op("End2", &Stage5::End2);
  bind_dialogue_messages(c);
}

void Stage5::start() {
  if (serifController) serifController->PrepareHidden();
  UI = engine().find("UI");
  FadeViewObj = StageFrame::find_fade_view(engine());
}

void Stage5::ScreenOffset() {
  StageFrame::place_view(*this, 0, 3, kMoveDelay);
}

void Stage5::Start1() {
  if (upwinController) upwinController->push(kTableWindow);
}

void Stage5::Start2() {
  if (upwinController) upwinController->pop();
}

void Stage5::End3() {
  eng::SceneObject* view = FadeViewObj.get();
  if (!view) return;
  // The callback holds a ref rather than a pointer: it runs when the fade is done, frames later,
  // and the director may be gone by then.
  eng::Ref<GameController> director = gameController;
  StageFrame::darken_fade_view(*view, [director] {
    if (GameController* shown = director.get()) shown->SerifShow(kToolsBlock);
  });
}

void Stage5::End4() {
  if (eng::SceneObject* view = FadeViewObj.get()) StageFrame::lighten_and_drop(*view);
}

void Stage5::End2() {
  // Does nothing when the view was never found or is already destroyed; the clear below runs
  // either way.
  End4();
  StageFrame::translucent_clear(gameController.get(), serifController.get());
}

}  // namespace game
