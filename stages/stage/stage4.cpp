// Stage 4's script.
#include "stages/stage/stage4.h"

#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/game.h"

namespace game {

// Runs the firewood close-up and the chopsticks pick-up, then the translucent clear. The
// controllers are reached through references checked before use, so a missing one drops its own
// step and the rest still run. `serifController` is not injected here: `start` fills it, and
// `End2` relies on it later.
void Stage4::describe(eng::ClassBuilder<Stage4>& c) {
  c.inject("upitemController", &Stage4::upitemController)
      .inject("itemController", &Stage4::itemController)
      .inject("gameController", &Stage4::gameController)
      .op("ScreenOffset", &Stage4::ScreenOffset)
      .op("End1", &Stage4::End1)
      .op("Event1", &Stage4::Event1)
      .op("EventGetItemHashi", &Stage4::EventGetItemHashi)
      .op("End2", &Stage4::End2);
  bind_clear_message(c);
}

void Stage4::start() {
  // The stage root sits on the same object as this script; without it the reference stays null and
  // the dialogue is not prepared.
  if (const Game* root = object().get_component<Game>()) serifController = root->serifController;
  if (serifController) serifController->PrepareHidden();
}

void Stage4::End1() {
  if (upitemController) upitemController->open(std::string(kFirewood));
  if (itemController) itemController->hiddenCloseButton();
}

void Stage4::Event1() {
  log().debug("dddd");
  if (itemController) itemController->showCloseButton();
}

void Stage4::EventGetItemHashi() {
  if (eng::SceneObject* hashi = engine().find(kChopsticksView, true)) {
    hashi->set_active(false);
  } else {
    log().warning(std::string("Stage4: no ") + kChopsticksView);
  }
  eng::SceneObject* window = engine().find(kFirePitWindow, true);
  // `set_property` answers how many components took the value, so 0 means that none on the window
  // has a writable `isHasiGet`. The null test comes first because the call dereferences the
  // window.
  if (!window || StageFrame::set_property(*window, "isHasiGet", eng::Value(true)) == 0) {
    log().warning(std::string("Stage4: no w_c_fire_pit.isHasiGet on ") + kFirePitWindow);
  }
  if (itemController) itemController->ItemGet(std::string(kChopsticks), DeleteObjects, true);
  if (gameController) gameController->SerifShow(kChopsticksBlock);
  if (itemController) itemController->InitItem();
}

void Stage4::End2() {
  StageFrame::translucent_clear(gameController.get(), serifController.get());
}

}  // namespace game
