// The management building's screen.
#include "areas/area_f/f.h"

#include "areas/area_screen.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Offers only the way back and, from the night stage on, swaps the page's picture when the script
// is attached.
void F::describe(eng::ClassBuilder<F>& c) { c.field("NightSprite", &F::NightSprite); }

void F::OnShowScreen() {
  area_screen::set_move_buttons(screenController.get(),
                                {false, false, true, ScreenController::CenterMoveMode::Back});
}

void F::OnAttachScript() {
  ABCDEFG::OnAttachScript();
  // In stage 6, or without a game controller, the picture stays as it was.
  if (!gameController || gameController->StageNo < area_screen::kNightStage) return;
  area_screen::set_picture(&object(), NightSprite);
}

}  // namespace game
