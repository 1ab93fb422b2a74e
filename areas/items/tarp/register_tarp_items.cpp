// Registration list of the tarp chain's item scripts.
#include "areas/items/tarp/register_tarp_items.h"

#include "areas/items/tarp/get_item_hammer.h"
#include "areas/items/tarp/item_tarp_box.h"
#include "areas/items/tarp/tarp_item_restores.h"
#include "areas/items/tarp/tarp_parts.h"
#include "engine/reflect/class_registry.h"

namespace game {

// Makes the tarp chain's scripts known to the class registry by their types, from the box and its
// parts to the restores and the hammer's pick-up. The shared bases `tarp_part` and
// `tarp_item_restore` are added ahead of the classes derived from them.
void register_tarp_item_classes(eng::ClassRegistry& registry) {
  registry.add<item_tarp_box>();
  registry.add<tarp_part>();
  registry.add<item_pole>();
  registry.add<item_tarp_body>();
  registry.add<tarp_item_restore>();
  registry.add<item_peg>();
  registry.add<item_hammer>();
  registry.add<item_tarp_pole>();
  registry.add<get_item_hammer>();
}

}  // namespace game
