// Registration list of the areas folder's script classes.
#include "areas/register_areas.h"

#include "areas/items/tarp/register_tarp_items.h"
#include "engine/reflect/class_registry.h"

namespace game {

void register_areas_classes(eng::ClassRegistry& registry) {
  register_tarp_item_classes(registry);
}

}  // namespace game
