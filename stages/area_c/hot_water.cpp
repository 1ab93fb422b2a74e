// The pot of hot water.
#include "stages/area_c/hot_water.h"

#include "engine/ui/controls/button.h"
#include "runtime/objects/get_item_common.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/hand_limit.h"

namespace game {

// Lets the player take the pot of hot water once the stage allows it. The tap button is added at
// start, and each click then passes the stage and hand checks before anything changes. After them
// the pot is hidden, the fire pit is told, and the item is given.
void hot_water::describe(eng::ClassBuilder<hot_water>& c) {
  c.inject("gameController", &hot_water::gameController)
      .inject("itemController", &hot_water::itemController)
      .inject("c_fire_pit", &hot_water::firePit);
}

void hot_water::start() {
  // Below stage 8 the pot gets no button at all, so taps do not reach OnClick.
  if (!gameController || gameController->StageNo < 8) return;
  eng::Button& button = object().add_component<eng::Button>();
  eng::Ref<hot_water> self(this);
  button.on_click.add([self] {
    if (self) self->OnClick();
  });
}

void hot_water::OnClick() {
  // The stage is read again on each click: 8 only gets a refusal, 9 and later go on.
  if (gameController && gameController->StageNo == 8) {
    gameController->SerifShow("STAGE8_お湯入手禁止");
    return;
  }
  if (!itemController) return;
  // A full bar would lose the pot for the stage once it is hidden: refuse before anything.
  if (hand_full(*itemController)) {
    if (gameController) gameController->SerifShow(get_item_common::kHandLimitBlock);
    return;
  }
  object().set_active(false);
  if (firePit) firePit->HotWater(false);
  itemController->ItemGet(std::string(kItem), {}, true);
}

}  // namespace game
