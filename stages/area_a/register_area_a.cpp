// Registration list of the area-A script classes.
#include "stages/area_a/register_area_a.h"

#include "engine/reflect/class_registry.h"
#include "stages/area_a/a_breaklamp.h"
#include "stages/area_a/a_pickups.h"
#include "stages/area_a/a_screen.h"
#include "stages/area_a/a_trank.h"
#include "stages/area_a/a_trunk_keyhole_atari.h"
#include "stages/area_a/a_trunk_scripts.h"
#include "stages/area_a/w_a_lever.h"

namespace game {

// Hands the area's script classes to the registry it is given: the screen, the scripts of the
// car's back, the lever and the four pick-ups. It keeps no state, and a class added to this area
// is registered by a line of its own.
void register_area_a_classes(eng::ClassRegistry& registry) {
  registry.add<A>();
  registry.add<a_breaklamp>();
  registry.add<a_briefcase>();
  // The shared base is added ahead of the three parts derived from it.
  registry.add<a_trunk_cover_part>();
  registry.add<a_car_sticker>();
  registry.add<a_spare_tire>();
  registry.add<a_trunk_keyhole>();
  registry.add<a_trunk_open>();
  registry.add<a_trunk_keyhole_atari>();
  registry.add<a_trank>();
  registry.add<w_a_lever>();
  registry.add<get_item_coffee_bean>();
  registry.add<get_item_filter>();
  registry.add<get_item_coffe_body>();
  registry.add<get_item_tarp_box>();
}

}  // namespace game
