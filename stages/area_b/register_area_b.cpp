// Registration list of the area-B script classes.
#include "stages/area_b/register_area_b.h"

#include "engine/reflect/class_registry.h"
#include "stages/area_b/b_car_door.h"
#include "stages/area_b/b_car_keyhole.h"
#include "stages/area_b/b_firewood.h"
#include "stages/area_b/b_log.h"
#include "stages/area_b/b_screen.h"
#include "stages/area_b/b_yogore.h"
#include "stages/area_b/w_item_tablet.h"

namespace game {

// Hands the area's script classes to the registry it is given: the screen, the door, the keyhole,
// firewood, log and dirt scripts with their windows and pick-ups, and the tablet. It keeps no
// state, and a class added to this area gets its own line.
void register_area_b_classes(eng::ClassRegistry& registry) {
  registry.add<B>();
  registry.add<b_car_door>();
  registry.add<b_car_keyhole>();
  registry.add<w_b_car_keyhole>();
  registry.add<b_firewood_space>();
  registry.add<w_b_firewood_space>();
  registry.add<get_item_firewood2>();
  registry.add<b_log>();
  registry.add<get_item_cuttree>();
  registry.add<w_b_treenumber>();
  registry.add<b_yogore>();
  registry.add<w_b_yogore>();
  registry.add<w_item_tablet>();
}

}  // namespace game
