// The toolbox pick-up.
#include "areas/items/pickups/camp_pickups.h"

#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Refuses the toolbox in stage 1 and shows a message instead; otherwise, or without a game
// controller, it may be taken, and OptionalTask queues its second picture.
bool get_item_toolbox::ShouldTask() {
  if (!gameController || gameController->StageNo != 1) return true;
  gameController->SerifShow(kStageOneBlock);
  return false;
}

void get_item_toolbox::OptionalTask() {
  get_item_common::OptionalTask();
  if (Obj) DeleteObjects.push_back(Obj);
}

}  // namespace game
