// Registration list of the script classes of area E (the sink and hand-wash place).
#include "areas/area_e/register_area_e.h"

#include "engine/reflect/class_registry.h"
#include "areas/area_e/e.h"
#include "areas/area_e/e_lantern_atari.h"
#include "areas/area_e/e_shink.h"
#include "areas/area_e/w_e_abura.h"
#include "areas/area_e/w_e_boards.h"

namespace game {

void register_area_e_classes(eng::ClassRegistry& registry) {
  registry.add<E>();
  registry.add<e_lantern_atari>();
  registry.add<e_shink>();
  registry.add<w_e_shink>();
  registry.add<w_e_abura>();
  registry.add<w_e_dust_box>();
  registry.add<w_e_memo>();
}

}  // namespace game
