// Registration list of the tarp-ground scripts and the pick-ups of area C.
#include "stages/area_c/register_area_c_tarp.h"

#include "engine/reflect/class_registry.h"
#include "stages/area_c/c_pickups.h"
#include "stages/area_c/tarp_ground.h"

namespace game {

void register_area_c_tarp_classes(eng::ClassRegistry& registry) {
  registry.add<c_tarp_ground>();
  registry.add<tarp_spot>();
  registry.add<event_pole>();
  registry.add<event_peg>();
  registry.add<w_c_tarp_ground>();
  registry.add<c_tarp_built>();
  registry.add<get_item_car_key>();
  registry.add<get_item_machine_parts>();
}

}  // namespace game
