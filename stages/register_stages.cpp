// Registration list of the stages folder's script classes.
#include "stages/register_stages.h"

#include "engine/reflect/class_registry.h"
#include "stages/area_a/register_area_a.h"
#include "stages/area_b/register_area_b.h"
#include "stages/area_c/c_screen_stand_in.h"
#include "stages/area_c/register_area_c.h"
#include "stages/area_c/register_area_c_tarp.h"
#include "stages/locks/register_locks.h"
#include "stages/stage/night_stages.h"
#include "stages/stage/split_hidden.h"
#include "stages/stage/stage1.h"
#include "stages/stage/stage2.h"
#include "stages/stage/stage3.h"
#include "stages/stage/stage4.h"
#include "stages/stage/stage5.h"
#include "stages/stage/stage6.h"
#include "stages/stage/stage_query.h"
#include "stages/stage/start_blocker.h"

namespace game {

void register_stages_classes(eng::ClassRegistry& registry) {
  registry.add<Stage_query>();
  registry.add<Stage1>();
  registry.add<Stage2>();
  registry.add<Stage3>();
  registry.add<Stage4>();
  registry.add<Stage5>();
  registry.add<Stage6>();
  registry.add<Stage7>();
  registry.add<Stage8>();
  registry.add<Stage9>();
  registry.add<Stage10>();
  registry.add<Stage11>();
  registry.add<Stage12>();
  registry.add<Stage13>();
  registry.add<StartBlocker>();
  registry.add<SplitHidden>();
  register_area_c_classes(registry);
  // Adds seven classes: CodeLock, the five locks derived from it, and c_accessory_box_inputbox.
  register_front_area_locks_classes(registry);
  register_area_a_classes(registry);
  register_area_b_classes(registry);
  register_area_c_tarp_classes(registry);
  // Last: it stands in only where no screen script of area C is registered.
  register_area_c_stand_in(registry);
}

}  // namespace game
