// Puts the item script named by its item id on that item's close-up view in the fixture.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "areas/items/combinations/firewood_chainsaw.h"
#include "areas/items/combinations/pairs.h"
#include "areas/items/combinations/sleepingbag.h"
#include "areas/items/restores/building_restores.h"
#include "areas/items/restores/camp_restores.h"
#include "areas/items/restores/kitchen_restores.h"
#include "areas/items/restores/sink_restores.h"
#include "areas/items/restores/tent_restores.h"
#include "areas/items/uses/coffee_uses.h"
#include "areas/items/uses/cooking_uses.h"
#include "areas/items/uses/lantern_uses.h"
#include "areas/items/uses/mess_tin_uses.h"
#include "tests/areas/items/item_scripts_fixture.h"

namespace itemscripts {

using Factory = std::function<eng::Component&(ItemScriptsTest&)>;

// Lets a table of test cases choose a script type by its item id at run time. The template turns a
// type into a function that, given a fixture, builds the close-up view with that script on it and
// returns the script; the map joins those functions to their ids. A caller looks an id up and
// calls the result with its own fixture, then lets a frame pass before it hands over a state.
template <typename T>
Factory on_view() {
  // Captures nothing and builds nothing yet: the view comes into being only when the factory is
  // called, in the fixture passed to it. The same factory can therefore serve many tests.
  return [](ItemScriptsTest& t) -> eng::Component& {
    // The view is named after the class, not after the map key. The two have to agree, because the
    // restore test later looks the view up by the item id: for "item_book" it searches for
    // "Hiddens/item_book", and a differing class name would leave that search without a result.
    return t.template view<T>(std::string(T::kClassName));
  };
}

// A new script needs an entry here before a table row can name it, since the restore test looks
// ids up with at(), which throws for an unknown one.
inline const std::map<std::string, Factory>& factories() {
  // Built once, on the first call, and constant from then on. Sharing it between tests is harmless
  // because the entries hold no fixture, view or script.
  static const std::map<std::string, Factory> all = {
      {"item_book", on_view<game::item_book>()},
      {"item_lighter", on_view<game::item_lighter>()},
      {"item_mangetsu_obj", on_view<game::item_mangetsu_obj>()},
      {"item_catarog", on_view<game::item_catarog>()},
      {"item_rantancase", on_view<game::item_rantancase>()},
      {"item_toolbox", on_view<game::item_toolbox>()},
      {"item_car_key", on_view<game::item_car_key>()},
      {"item_car_key2", on_view<game::item_car_key2>()},
      {"item_car_key3", on_view<game::item_car_key3>()},
      {"item_tablet", on_view<game::item_tablet>()},
      {"item_cuttree", on_view<game::item_cuttree>()},
      {"item_net", on_view<game::item_net>()},
      {"item_axe", on_view<game::item_axe>()},
      {"item_firewood", on_view<game::item_firewood>()},
      {"item_point_memo", on_view<game::item_point_memo>()},
      {"item_memo_shink", on_view<game::item_memo_shink>()},
      {"item_rebar", on_view<game::item_rebar>()},
      {"item_rucksack", on_view<game::item_rucksack>()},
      {"item_2f_hako", on_view<game::item_2f_hako>()},
      {"item_cable", on_view<game::item_cable>()},
      {"item_kanri_key", on_view<game::item_kanri_key>()},
      {"item_2f_key", on_view<game::item_2f_key>()},
      {"item_bacon", on_view<game::item_bacon>()},
      {"item_sandmaker", on_view<game::item_sandmaker>()},
      {"item_meat", on_view<game::item_meat>()},
      {"item_fry_pan", on_view<game::item_fry_pan>()},
      {"item_salmon", on_view<game::item_salmon>()},
      {"item_gas_burner2", on_view<game::item_gas_burner2>()},
      {"item_hamaguri", on_view<game::item_hamaguri>()},
      {"item_water", on_view<game::item_water>()},
      {"item_hamaguri_hangou", on_view<game::item_hamaguri_hangou>()},
      {"item_water_hangou", on_view<game::item_water_hangou>()},
      {"item_hangou", on_view<game::item_hangou>()},
      {"item_water_bottle", on_view<game::item_water_bottle>()},
      {"item_cold_water", on_view<game::item_cold_water>()},
      {"item_coffee_bean", on_view<game::item_coffee_bean>()},
      {"item_coffemill", on_view<game::item_coffemill>()},
      {"item_filter", on_view<game::item_filter>()},
      {"item_coffee_bean_coffemill", on_view<game::item_coffee_bean_coffemill>()},
      {"item_coffee_bean_coffemill_filter", on_view<game::item_coffee_bean_coffemill_filter>()},
      {"item_hot_water", on_view<game::item_hot_water>()},
      {"item_rantan", on_view<game::item_rantan>()},
      {"item_fuel", on_view<game::item_fuel>()},
      {"item_match", on_view<game::item_match>()},
      {"item_burner_parts", on_view<game::item_burner_parts>()},
      {"item_gas_body", on_view<game::item_gas_body>()},
      {"item_coffe_body", on_view<game::item_coffe_body>()},
      {"item_totte", on_view<game::item_totte>()},
      {"item_detergent", on_view<game::item_detergent>()},
      {"item_sponge", on_view<game::item_sponge>()},
      {"item_sponge2", on_view<game::item_sponge2>()},
      {"item_firewood2", on_view<game::item_firewood2>()},
      {"item_chainsaw", on_view<game::item_chainsaw>()},
      {"item_sleepingbag", on_view<game::item_sleepingbag>()},
  };
  return all;
}

}  // namespace itemscripts
