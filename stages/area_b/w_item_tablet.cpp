// The tablet.
#include "stages/area_b/w_item_tablet.h"

namespace game {

// Puts the selected cable on the tablet and publishes PowerOnSprite by name as a field and a
// property.
void w_item_tablet::describe(eng::ClassBuilder<w_item_tablet>& c) {
  c.field("PowerOnSprite", &w_item_tablet::PowerOnSprite)
      .property("PowerOnSprite", &w_item_tablet::PowerOnSprite)
      .op("OnShow", &w_item_tablet::OnShow)
      .op("OnHidden", &w_item_tablet::OnHidden);
}

void w_item_tablet::Check() {
  // In stage 10 even a selected cable only brings the flat-battery line and is not consumed.
  if (stage() < kChargeFromStage || !selected_is("item_cable")) {
    say("充電切れTablet");
    return;
  }
  consume_carried("item_cable");
  say("STAGE11_充電中");
  show(own("cable"), true);
  write("item_cable", "USED");
}

}  // namespace game
