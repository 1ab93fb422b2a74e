// Restores of the items of areas A to C.
#include "areas/items/restores/camp_restores.h"

#include "areas/items/item_script_steps.h"
#include "areas/items/pickups/camp_pickups.h"
#include "engine/ui/controls/button.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace {
// Matches the car and camp items to their saved state at a stage start. Some scripts only collect
// their world objects and leave the rule to the base class, while others replace the rule. The
// toolbox also turns a tap into a lock window. States are compared as whole texts, so "USED2" or
// an empty state counts as neither carried nor used.
bool carried_or_used(const std::string& stat) { return stat == "AVAILABLE" || stat == "USED"; }
}  // namespace

void item_toolbox::start() {
  eng::SceneObject* atari = object().find_child("atari");
  auto* button = atari ? atari->get_component<eng::Button>() : nullptr;
  if (!button) return;
  // The tap comes after this call has ended, so the handler holds a reference and tests it before
  // use.
  eng::Ref<item_toolbox> self(this);
  button->on_click.add([self] {
    if (self && self->upwinController)
      self->upwinController->push("b_toolbox_inputbox", "w_", true, "", std::string("B"));
  });
}

void item_toolbox::collect() {
  eng::SceneObject* pickup = page_object(WinType::B, "item_toolbox");
  if (auto* script = pickup ? pickup->get_component<get_item_toolbox>() : nullptr)
    add(script->Obj.get());
  add(pickup);
}

void item_car_key::collect() {
  add(page_object(WinType::C, "c_table/carkey_obj"));
  add_window_item(WinType::C, "w_c_table");
}

void item_car_key2::apply(const std::string& stat) {
  std::string now = stat;
  // With its own state empty and the first key "USED", "AVAILABLE" is stored and also put in
  // `now`, so the key reaches the bar in this same run.
  if (!carried_or_used(now) && state("item_car_key") == "USED") {
    write(std::string(class_name()), "AVAILABLE");
    now = "AVAILABLE";
  }
  if (now == "AVAILABLE") give_back(false);
  else if (now == "USED") dispose();
}

// The first use does not end this key: "USED" still gives it back, and only "USED2" clears its
// objects.
void item_car_key3::apply(const std::string& stat) {
  if (carried_or_used(stat)) give_back(false);
  else if (stat == "USED2") dispose();
}

void item_tablet::apply(const std::string& stat) {
  if (!carried_or_used(stat)) return;
  add_window_item(WinType::B, "w_b_car_door");
  dispose();
}

void item_cuttree::apply(const std::string&) {
  if (stage() == 11) item_steps::show(window_object(WinType::F, "w_f2_room/item_cable"), true);
}

}  // namespace game
