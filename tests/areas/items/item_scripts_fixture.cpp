// The world of the item scripts' tests.
#include "tests/areas/items/item_scripts_fixture.h"

#include "areas/items/pickups/camp_pickups.h"
#include "areas/items/pickups/kitchen_pickups.h"
#include "areas/items/pickups/sink_pickups.h"

namespace itemscripts {

// Builds the scene the item scripts act on, as bare objects addressed by page or window path. The
// plain objects come first, then the pick-ups that carry a script with a reference to a second
// picture, then the fire pit, and last the hiding of what some stages do not show. The helper at
// makes a path on first use and gives back the same object later, which is what lets the closing
// steps hide objects made further up. A final frame runs before a test begins to act.
void ItemScriptsTest::build_world() {
  for (const char* path :
       {"page B/toolbox_pic", "page C/c_table/carkey_obj", "WinC/w_c_table/item_car_key",
        "WinB/w_b_car_door/item_tablet", "page D/item_hangou", "page D/item_firewood",
        "page D/d_axe/open", "page D/d_waterproof_bag_inputbox/open/atari",
        "page D/d_waterproof_bag_inputbox/open/item_water_bottle", "WinD/w_d_axe/open/item_axe",
        "WinD/w_d_axe/atari", "WinD/w_d_outdoor_wagon/open/item_point_memo",
        "WinD/w_d_outdoor_wagon/open/item_burner_parts", "WinD/w_d_wood_box/open/item_gas_body",
        "page E/item_detergent", "page E/item_sponge", "page E/e_abura/yogore",
        "WinE/w_e_tana/item_rantancase", "page E/match_pic", "WinE/w_e_shink/open/item_memo_shink",
        "WinE/w_e_shink/open/item_totte", "WinE/w_e_hard_case/item_fuel",
        "WinE/w_e_hard_case_open/item_fuel", "WinE/w_e_abura/yogore", "WinF/w_f1_room/rebar_obj",
        "WinF/w_f1_room/item_rebar", "WinF/w_f1_room/item_rucksack", "WinF/w_f1_room/item_2f_key",
        "WinF/w_f_car_obj/item_rebar", "WinF/w_f2_room/item_2f_hako", "WinF/w_f2_room/item_cable",
        "WinF/w_f2_room/f_chainsaw_open/item_chainsaw", "WinF/w_f_iriguchi_case_open/kanri_key_obj",
        "WinF/w_f_iriguchi_case_open/item_kanri_key", "page G/item_book", "page G/item_lighter",
        "page G/item_mangetsu_obj", "page G/item_catarog", "WinG/w_g_bag/item_book",
        "WinG/w_g_mangetsu_obj_box/item_mangetsu_obj", "page A/bean_pic",
        "WinA/w_a_trank_open/coffee_bean_obj", "WinA/w_a_trank_open/item_coffee_bean"}) {
    // Existence is all that is needed here, so the result is dropped. Parents on the way come into
    // being too: the path to item_axe also supplies WinD/w_d_axe/open, which is hidden below.
    at(path);
  }
  for (const char* food : {"item_bacon", "item_meat", "item_salmon", "item_hamaguri", "item_water"}) {
    // Each food lies in both table windows, the plain one and the open one, which gives ten
    // objects for the five names.
    at(std::string("WinC/w_c_table/") + food);
    at(std::string("WinC/w_c_table_open/") + food);
  }
  // The pick-ups whose second pictures the restores take from them.
  at("page B/item_toolbox").add_component<game::get_item_toolbox>().Obj = &at("page B/toolbox_pic");
  // The second picture is not in the list above; it is made by the at call that fills the
  // reference.
  at("page D/item_net").add_component<game::get_item_net>().dep = &at("page D/net_pic");
  at("page D/item_fry_pan").add_component<game::get_item_fry_pan>().dep = &at("page D/pan_pic");
  at("page D/item_sandmaker").add_component<game::get_item_sandmaker>().dep =
      &at("page D/sand_pic");
  // The pick-up lies in a window while its second picture is on the page, so the reference is what
  // ties the two together.
  at("WinE/w_e_tana/item_match").add_component<game::get_item_match>().MatchObj =
      &at("page E/match_pic");
  at("page A/item_coffee_bean").add_component<get_item_coffee_bean>().CoffeeBeenObj =
      &at("page A/bean_pic");
  at("WinC/w_c_fire_pit").add_component<w_c_fire_pit>();
  // What appears only in some stages starts hidden.
  for (const char* hidden : {"page D/d_axe/open", "WinD/w_d_axe/open", "page E/item_detergent",
                             "page E/item_sponge", "WinF/w_f1_room/item_2f_key",
                             "WinF/w_f2_room/item_cable", "page G/item_catarog"}) {
    // Hiding an open part also takes what lies inside it out of view, such as item_axe in the axe
    // window, though the axe's own flag is not touched.
    at(hidden).set_active(false);
  }
  frame();
}

}  // namespace itemscripts
