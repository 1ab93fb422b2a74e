// The sink's screen.
#include "areas/area_e/e.h"

#include "areas/area_screen.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Sets the sink page's buttons, holds the player back until the next area opens, and changes the
// page's look at night.
void E::describe(eng::ClassBuilder<E>& c) {
  c.field("NightSprite", &E::NightSprite)
      .field("NightSprite2", &E::NightSprite2)
      .op("Kataduke", &E::Kataduke);
}

void E::OnShowScreen() {
  area_screen::set_move_buttons(screenController.get(),
                                {false, false, true, ScreenController::CenterMoveMode::Back});
}

// In stage 8 the closed line plays and the player stays; from stage 9 the base class decides.
// Without a game controller the move is refused silently.
bool E::ShouldMove() {
  if (!gameController) return false;
  if (gameController->StageNo >= kFirstOpenStage) return ABCDEFG::ShouldMove();
  gameController->SerifShow(kClosedBlock);
  return false;
}

void E::OnAttachScript() {
  ABCDEFG::OnAttachScript();
  if (!gameController || gameController->StageNo < area_screen::kNightStage) return;
  // If this first picture is not set, "bg" and the children are left alone too.
  if (!area_screen::set_picture(&object(), NightSprite)) return;
  // A missing "bg" (or one without a picture) keeps only its own look.
  area_screen::set_picture(object().find_child("bg"), NightSprite2);
  Kataduke();
}

void E::Kataduke() {
  area_screen::clear_children(object(), {"e_hard_case", "recipe1", "recipe2"});
}

}  // namespace game
