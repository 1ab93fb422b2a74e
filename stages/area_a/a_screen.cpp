// The area screen behind the car.
#include "stages/area_a/a_screen.h"

#include "runtime/objects/area_screen_looks.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Sets the page's arrows when it is shown and picks its picture from the stage number on attach,
// after the base's step.
void A::describe(eng::ClassBuilder<A>& c) {
  c.field("NightSprite", &A::NightSprite);
}

void A::OnShowScreen() {
  area_looks::move_buttons(screenController.get(), false, true, false);
}

void A::OnAttachScript() {
  ABCDEFG::OnAttachScript();
  // Without a game controller the stage counts as 0, below the night stages.
  area_looks::night_picture(object(), NightSprite, gameController ? gameController->StageNo : 0);
}

}  // namespace game
