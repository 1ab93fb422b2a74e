// The tent's screen.
#include "areas/area_g/g.h"

#include "areas/area_screen.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Exposes the two pictures and the ops that swap them, so the candle window can switch this screen
// by calling `Torch` or `Dark` by name.
void G::describe(eng::ClassBuilder<G>& c) {
  c.field("DarkSprite", &G::DarkSprite)
      .field("TorchSprite", &G::TorchSprite)
      .op("Torch", &G::Torch)
      .op("Dark", &G::Dark);
}

void G::OnShowScreen() {
  area_screen::set_move_buttons(
      screenController.get(),
      {false, false, true, ScreenController::CenterMoveMode::BackBackBack});
}

bool G::OnBackEvent() {
  // The rain starts before the base class handles the step back, whose answer is returned
  // unchanged.
  if (gameController) gameController->RainActive(true);
  return ABCDEFG::OnBackEvent();
}

void G::Torch() { area_screen::set_picture(&object(), TorchSprite); }

void G::Dark() { area_screen::set_picture(&object(), DarkSprite); }

}  // namespace game
