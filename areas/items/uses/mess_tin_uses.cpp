// The mess-tin family.
#include "areas/items/uses/mess_tin_uses.h"

namespace game {

// Settles by state what the mess tin, the water bottle and the cold water leave behind. Selecting
// the cold water writes its states and then applies "START" itself, so its objects are disposed of
// at once.
void item_hangou::apply(const std::string& stat) {
  if (stage() <= 5) dispose();
  if (stat == "USED2") {
    dispose();
  } else if (stat == "USED" || stat == "AVAILABLE") {
    keep_view();
    give_back();
  }
}

void item_water_bottle::collect() {
  eng::SceneObject* open = page_object(WinType::D, "d_waterproof_bag_inputbox/open");
  if (!open) return;
  for (const auto& child : open->children()) add(child.get());
}

void item_cold_water::Select() {
  setItemState("USED");
  setWinState("START");
  apply("START");
}

void item_cold_water::apply(const std::string& stat) {
  if (stat == "START") dispose();
}

}  // namespace game
