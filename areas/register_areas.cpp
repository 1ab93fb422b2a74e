// Registration list of the areas folder's script classes.
#include "areas/register_areas.h"

#include "areas/items/register_items.h"
#include "engine/reflect/class_registry.h"

namespace game {

void register_areas_classes(eng::ClassRegistry& registry) {
  register_items_classes(registry);
}

}  // namespace game
