// Registration list of the areas folder's script classes.
#include "areas/register_areas.h"

#include "engine/reflect/class_registry.h"

namespace game {

void register_areas_classes(eng::ClassRegistry& registry) { (void)registry; }

}  // namespace game
