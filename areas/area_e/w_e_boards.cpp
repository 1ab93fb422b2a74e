// The dust box's and the notice board's windows.
#include "areas/area_e/w_e_boards.h"

namespace game {

// Both windows choose their picture on restore from the stage alone, ignoring the saved state.
void w_e_dust_box::describe(eng::ClassBuilder<w_e_dust_box>& c) {
  c.field("night_sprite", &w_e_dust_box::night_sprite);
}

void w_e_dust_box::restore(const std::string&) {
  if (night()) set_picture(&object(), night_sprite);
}

void w_e_memo::describe(eng::ClassBuilder<w_e_memo>& c) {
  c.field("memo2sprite", &w_e_memo::memo2sprite)
      .op("OnShow", &w_e_memo::OnShow)
      .op("OnHidden", &w_e_memo::OnHidden);
}

void w_e_memo::restore(const std::string&) {
  // Equality, not a threshold: stages 8 and 10 both leave the picture as it is.
  if (stage() == kSecondNoticeStage) set_picture(&object(), memo2sprite);
}

}  // namespace game
