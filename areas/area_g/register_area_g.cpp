// Registration list of the script classes of area G (the inside of the tent).
#include "areas/area_g/register_area_g.h"

#include "engine/reflect/class_registry.h"
#include "areas/area_g/g.h"

namespace game {

void register_area_g_classes(eng::ClassRegistry& registry) {
  registry.add<G>();
}

}  // namespace game
