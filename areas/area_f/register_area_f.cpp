// Registration list of the script classes of area F (the management building).
#include "areas/area_f/register_area_f.h"

#include "engine/reflect/class_registry.h"
#include "areas/area_f/f.h"
#include "areas/area_f/f_iriguchi_case.h"
#include "areas/area_f/w_f_doors.h"
#include "areas/area_f/w_f2_room.h"

namespace game {

void register_area_f_classes(eng::ClassRegistry& registry) {
  registry.add<F>();
  registry.add<f_iriguchi_case>();
  registry.add<w_f_door>();
  registry.add<w_f2_door>();
  registry.add<w_f2_room>();
}

}  // namespace game
