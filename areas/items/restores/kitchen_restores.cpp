// Restores of the items of area D.
#include "areas/items/restores/kitchen_restores.h"

#include "areas/items/item_script_steps.h"
#include "areas/items/pickups/kitchen_pickups.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

// Clears the kitchen pick-ups that no longer belong in the scene, by stage for the net and by
// state for the rest. The net's list is filled before its rule runs, while the other scripts look
// up their objects inside the rule, just before disposing of them.
void item_net::collect() {
  eng::SceneObject* pickup = page_object(WinType::D, "item_net");
  if (auto* script = pickup ? pickup->get_component<get_item_net>() : nullptr)
    add(script->dep.get());
  add(pickup);
}

void item_net::apply(const std::string& stat) {
  // In stage 5 even a carried net is cleared without returning to the bar; from stage 6 the
  // standard rule decides.
  if (stage() <= 5) {
    dispose();
    return;
  }
  standard(stat);
}

void item_axe::apply(const std::string& stat) {
  if (stat != "USED") return;
  item_steps::show(window_object(WinType::D, "w_d_axe/open"), true);
  item_steps::show(page_object(WinType::D, "d_axe/open"), true);
  // The bar gets the list as it stands here; the axe in the opened view and the tap spot are added
  // afterwards and go with `dispose`.
  if (itemController) itemController->ItemGet(std::string(class_name()), Delobjctes, false);
  add(window_object(WinType::D, "w_d_axe/open/item_axe"));
  add(window_object(WinType::D, "w_d_axe/atari"));
  dispose();
}

void item_firewood::apply(const std::string& stat) {
  if (stat != "USED") return;
  add_page_item(WinType::D);
  dispose();
}

void item_point_memo::apply(const std::string& stat) {
  if (stat != "AVAILABLE" && stat != "USED") return;
  add(window_object(WinType::D, "w_d_outdoor_wagon/open/item_point_memo"));
  dispose();
}

}  // namespace game
