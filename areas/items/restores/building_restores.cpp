// Restores of the items of area F.
#include "areas/items/restores/building_restores.h"

#include "areas/items/item_script_steps.h"

namespace game {

// Decides what becomes of area F's items in the scene for a given stored state. The collect
// overrides gather an item's objects from the windows by name, and the apply overrides act on the
// state, by disposing of the item, adding its window object or showing parts of it.
void item_rebar::collect() {
  for (const char* window : {"w_f1_room", "w_f_car_obj"})
    add_children_named(window_object(WinType::F, window), {"rebar_obj", "item_rebar"});
}

void item_rucksack::describe(eng::ClassBuilder<item_rucksack>& c) {
  c.field("Opened", &item_rucksack::Opened).field("CarKey", &item_rucksack::CarKey);
}

void item_rucksack::collect() {
  add_children_named(window_object(WinType::F, "w_f1_room"), {"item_rucksack"});
}

void item_rucksack::apply(const std::string& stat) {
  // This reads the lock's state, not the rucksack's own, so the opened look and the key follow the
  // lock whatever stat is.
  const bool open = state("f_rucksack_inputbox") == "OPEN";
  item_steps::show(Opened.get(), open);
  item_steps::show(CarKey.get(), open);
  standard(stat);
}

void item_2f_hako::apply(const std::string& stat) {
  if (stat != "USED") return;
  add_window_item(WinType::F, "w_f2_room");
  dispose();
}

void item_cable::apply(const std::string& stat) {
  // USED does both steps, the window object first and then dispose; AVAILABLE only disposes.
  if (stat == "USED") add_window_item(WinType::F, "w_f2_room");
  if (stat == "USED" || stat == "AVAILABLE") dispose();
}

void item_kanri_key::collect() {
  add_children_named(window_object(WinType::F, "w_f_iriguchi_case_open"),
                     {"kanri_key_obj", "item_kanri_key"});
}

void item_kanri_key::apply(const std::string& stat) {
  if (stat == "USED") dispose();
}

void item_2f_key::apply(const std::string&) {
  // The stage alone decides; the item's state is not looked at.
  if (stage() == 10) item_steps::show(window_object(WinType::F, "w_f1_room/item_2f_key"), true);
}

}  // namespace game
