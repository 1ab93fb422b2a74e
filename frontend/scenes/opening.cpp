// Opening scene script.
#include "frontend/scenes/opening.h"

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/serif_controller.h"

namespace game {

void Opening::describe(eng::ClassBuilder<Opening>& c) {
  c.inject("gameController", &Opening::gameController)
      .inject("serifController", &Opening::serifController);
}

void Opening::start() {
  if (!gameController || !serifController) {
    log().error("Opening: no director or dialogue in the scene; the story cannot start");
    return;
  }
  // The story is no stage: its number stays 0, so no stage music starts and no clear is stored.
  gameController->StageName = kStoryName;
  serifController->loadSerif(0);
  gameController->initGameComplete();
}

}  // namespace game
