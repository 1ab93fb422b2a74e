// Registration list of the areas folder's script classes.
#include "areas/register_areas.h"

#include "areas/containers/register_containers.h"
#include "areas/locks/register_locks.h"
#include "engine/reflect/class_registry.h"

namespace game {

void register_areas_classes(eng::ClassRegistry& registry) {
  register_locks_classes(registry);
  register_containers_classes(registry);
}

}  // namespace game
