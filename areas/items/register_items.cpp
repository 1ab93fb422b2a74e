// Registration list of the item scripts.
#include "areas/items/register_items.h"

#include "engine/reflect/class_registry.h"
#include "areas/items/combinations/firewood_chainsaw.h"
#include "areas/items/combinations/pairs.h"
#include "areas/items/combinations/sleepingbag.h"
#include "areas/items/pickups/building_pickups.h"
#include "areas/items/pickups/camp_pickups.h"
#include "areas/items/pickups/kitchen_pickups.h"
#include "areas/items/pickups/sink_pickups.h"
#include "areas/items/pickups/tent_pickups.h"
#include "areas/items/restores/building_restores.h"
#include "areas/items/restores/camp_restores.h"
#include "areas/items/restores/kitchen_restores.h"
#include "areas/items/restores/sink_restores.h"
#include "areas/items/restores/tent_restores.h"
#include "areas/items/uses/coffee_uses.h"
#include "areas/items/uses/cooking_uses.h"
#include "areas/items/uses/lantern_uses.h"
#include "areas/items/uses/mess_tin_uses.h"

namespace game {

// Hands the item script classes to the engine's class registry, one add call per class. The list
// runs from combinations through pick-ups to the scripts that restore or use items. An item often
// has two classes, one with the get_item_ prefix for picking it up and one without it for the item
// itself, and each needs its own line. Base classes that exist only to be derived from are left
// out.
void register_items_classes(eng::ClassRegistry& registry) {
  registry.add<item_firewood2>();
  registry.add<item_chainsaw>();
  // Both halves of each pair are listed, since each names the other as its partner in pair():
  // burner parts with gas body, coffee body with handle, detergent with sponge.
  registry.add<item_burner_parts>();
  registry.add<item_gas_body>();
  registry.add<item_coffe_body>();
  registry.add<item_totte>();
  registry.add<item_detergent>();
  registry.add<item_sponge>();
  // The result of the detergent and sponge pair, with a script of its own rather than another
  // pair.
  registry.add<item_sponge2>();
  registry.add<item_sleepingbag>();
  // From here to item_wagon_taiya the classes come from the TIVU_PLAIN_ITEM macro, so a new plain
  // item needs a macro line in sleepingbag.h as well as a line here.
  registry.add<item_bag>();
  registry.add<item_gas_burner>();
  registry.add<item_hashi>();
  registry.add<item_ita>();
  registry.add<item_marui_bou>();
  registry.add<item_nebukuro>();
  registry.add<item_tarp_box_open>();
  registry.add<item_wagon_taiya>();
  registry.add<get_item_2f_hako>();
  registry.add<get_item_2f_key>();
  registry.add<get_item_cable>();
  registry.add<get_item_chainsaw>();
  registry.add<get_item_rucksack>();
  registry.add<get_item_car_key3>();
  registry.add<get_item_handle>();
  registry.add<get_item_kanri_key>();
  registry.add<get_item_rebar>();
  registry.add<get_item_toolbox>();
  registry.add<get_item_axe>();
  registry.add<get_item_firewood>();
  registry.add<get_item_burner_parts>();
  registry.add<get_item_gas_body>();
  registry.add<get_item_point_memo>();
  // This and the next three share KitchenPickup, which has a protected constructor and is not
  // registered itself.
  registry.add<get_item_fry_pan>();
  registry.add<get_item_hangou>();
  registry.add<get_item_net>();
  registry.add<get_item_sandmaker>();
  registry.add<get_item_detergent>();
  registry.add<get_item_sponge>();
  registry.add<get_item_memo_shink>();
  registry.add<get_item_totte>();
  registry.add<get_item_rantancase>();
  registry.add<get_item_rantan>();
  registry.add<get_item_fuel>();
  registry.add<get_item_match>();
  registry.add<get_item_lighter>();
  // The four classes from here to get_item_sleepingbag derive from TentCasePickup, which is
  // abstract because picture() is pure virtual, so only they are listed.
  registry.add<get_item_book>();
  registry.add<get_item_mangetsu_obj>();
  registry.add<get_item_markplate>();
  registry.add<get_item_sleepingbag>();
  registry.add<get_item_catarog>();
  registry.add<item_rebar>();
  registry.add<item_rucksack>();
  registry.add<item_2f_hako>();
  registry.add<item_cable>();
  registry.add<item_kanri_key>();
  registry.add<item_2f_key>();
  registry.add<item_toolbox>();
  registry.add<item_toolbox_open>();
  registry.add<item_car_key>();
  registry.add<item_car_key2>();
  registry.add<item_car_key3>();
  registry.add<item_tablet>();
  registry.add<item_cuttree>();
  registry.add<item_net>();
  registry.add<item_axe>();
  registry.add<item_firewood>();
  registry.add<item_point_memo>();
  registry.add<item_rantancase>();
  registry.add<item_rantancase_open>();
  registry.add<item_memo_shink>();
  registry.add<item_book>();
  registry.add<item_lighter>();
  registry.add<item_mangetsu_obj>();
  registry.add<item_catarog>();
  registry.add<item_coffee_bean>();
  registry.add<item_filter>();
  // The item that both coffee mill halves name as their result.
  registry.add<item_coffemill>();
  registry.add<item_coffee_bean_coffemill>();
  registry.add<item_coffee_bean_coffemill_filter>();
  registry.add<item_hot_water>();
  registry.add<item_bacon>();
  registry.add<item_sandmaker>();
  registry.add<item_meat>();
  registry.add<item_fry_pan>();
  registry.add<item_salmon>();
  registry.add<item_gas_burner2>();
  registry.add<item_rantan>();
  registry.add<item_fuel>();
  registry.add<item_match>();
  registry.add<item_hamaguri>();
  registry.add<item_water>();
  registry.add<item_hamaguri_hangou>();
  registry.add<item_water_hangou>();
  registry.add<item_hangou>();
  registry.add<item_water_bottle>();
  registry.add<item_cold_water>();
}

}  // namespace game
