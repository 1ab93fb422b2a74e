// Registration list of area C's script classes.
#include "stages/area_c/register_area_c.h"

#include "engine/reflect/class_registry.h"
#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/c_lantern.h"
#include "stages/area_c/c_screen.h"
#include "stages/area_c/c_tables.h"
#include "stages/area_c/flame_animators.h"
#include "stages/area_c/get_ingredients.h"
#include "stages/area_c/hot_water.h"
#include "stages/area_c/w_c_fire_pit.h"
#include "stages/area_c/w_c_fire_pit2.h"
#include "stages/area_c/w_c_fire_pit3.h"
#include "stages/area_c/w_c_fire_pit4.h"

namespace game {

// Adds the table, lantern, fire, hot water and ingredient script classes to the registry that the
// caller passes in. The function keeps no state of its own, so its whole effect is on that
// registry. A new class of these groups needs its header included above and its own add line here;
// the tarp-ground and pick-up classes go through register_area_c_tarp_classes instead.
void register_area_c_classes(eng::ClassRegistry& registry) {
  registry.add<C>();
  registry.add<c_table>();
  registry.add<AccessoryBoxTable>();
  registry.add<c_table2>();
  registry.add<w_c_table2>();
  registry.add<w_c_lantern_stand>();
  registry.add<c_lantern_light>();
  registry.add<c_lantern_atari>();
  registry.add<c_fire_pit>();
  registry.add<w_c_fire_pit>();
  registry.add<w_c_fire_pit2>();
  registry.add<w_c_fire_pit3>();
  registry.add<w_c_fire_pit4>();
  registry.add<hot_water>();
  registry.add<get_ingredients>();
  registry.add<ingredient_piece>();
  registry.add<c_bg_fire>();
  registry.add<c_bg_fire2>();
  registry.add<c_lantern_animation>();
  registry.add<salmon_gas_burner2>();
  registry.add<ResultFire>();
}

}  // namespace game
