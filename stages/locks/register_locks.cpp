// Registration list of the code locks of areas A to C.
#include "stages/locks/register_locks.h"

#include "engine/reflect/class_registry.h"
#include "stages/locks/a_briefcase_inputbox.h"
#include "stages/locks/area_c_locks.h"
#include "runtime/objects/code_lock.h"
#include "stages/locks/w_b_toolbox_inputbox.h"

namespace game {

void register_front_area_locks_classes(eng::ClassRegistry& registry) {
  registry.add<CodeLock>();
  registry.add<a_briefcase_inputbox>();
  registry.add<w_b_toolbox_inputbox>();
  registry.add<w_c_tent_entrance_key_inputbox>();
  registry.add<w_c_accessory_box_inputbox>();
  registry.add<w_c_cooler_box_inputbox>();
  registry.add<c_accessory_box_inputbox>();
}

}  // namespace game
