// The parking place's area screen.
#include "stages/area_b/b_screen.h"

#include "runtime/objects/area_screen_looks.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

void B::describe(eng::ClassBuilder<B>& c) {
  c.field("NightSprite", &B::NightSprite);
}

void B::OnShowScreen() {
  area_looks::move_buttons(screenController.get(), true, true, false);
}

// The base's step is empty and not called here.
void B::OnAttachScript() {
  area_looks::night_picture(object(), NightSprite, gameController ? gameController->StageNo : 0);
}

}  // namespace game
