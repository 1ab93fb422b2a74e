// The kitchen's screen.
#include "areas/area_d/d.h"

#include "areas/area_screen.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Sets the page's arrows whenever it is shown; attaching the script from the night stage on swaps
// its picture and clears away two children.
void D::describe(eng::ClassBuilder<D>& c) {
  c.field("NightSprite", &D::NightSprite).op("Kataduke", &D::Kataduke);
}

void D::OnShowScreen() {
  area_screen::set_move_buttons(screenController.get(), {true, false, false, std::nullopt});
}

void D::OnAttachScript() {
  ABCDEFG::OnAttachScript();
  if (!gameController || gameController->StageNo < area_screen::kNightStage) return;
  // When set_picture returns false, Kataduke is skipped and the children stay.
  if (!area_screen::set_picture(&object(), NightSprite)) return;
  Kataduke();
}

void D::Kataduke() { area_screen::clear_children(object(), {"recipe4", "d_axe"}); }

}  // namespace game
