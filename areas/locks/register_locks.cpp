// Registration list of the locks folder's script classes.
#include "areas/locks/register_locks.h"

#include "areas/locks/guards.h"
#include "areas/locks/locks_d.h"
#include "areas/locks/locks_e.h"
#include "areas/locks/locks_f.h"
#include "areas/locks/locks_g.h"
#include "areas/locks/sleepingbag_case.h"
#include "engine/reflect/class_registry.h"

namespace game {

// Adds 24 script classes to the registry: the 17 code locks of areas D to G, then the 7 guards. A
// lock and its guard can differ only by the leading "w_", as with w_f_rucksack_inputbox and
// f_rucksack_inputbox, and both need an entry. The prefix alone does not tell them apart, since
// d_axe_inputbox and d_hard_case_inputbox are locks without it. The list is kept by hand, so a new
// class needs its own line.
void register_back_area_locks_classes(eng::ClassRegistry& registry) {
  registry.add<d_axe_inputbox>();
  registry.add<d_hard_case_inputbox>();
  registry.add<w_d_waterproof_bag_inputbox>();
  registry.add<w_d_wood_box_inputbox>();
  registry.add<w_e_hard_case_inputbox>();
  registry.add<w_e_rantancase_inputbox>();
  registry.add<w_e_stainless_box_inputbox>();
  registry.add<w_f_car_obj_inputbox>();
  registry.add<w_f_chainsaw_inputbox>();
  registry.add<w_f_greenbox_inputbox>();
  registry.add<w_f_iriguchi_case_inputbox>();
  registry.add<w_f_rucksack_inputbox>();
  registry.add<w_g_bag_inputbox>();
  registry.add<w_g_duralumin_inputbox>();
  registry.add<w_g_mangetsu_obj_box_inputbox>();
  registry.add<w_g_sleepingbag_inputbox>();
  registry.add<w_g_sleepingbag_case_inputbox>();
  registry.add<f_car_obj_inputbox>();
  registry.add<f_greenbox_inputbox>();
  registry.add<f_rucksack_inputbox>();
  registry.add<g_bag_inputbox>();
  registry.add<g_duralumin_inputbox>();
  registry.add<g_mangetsu_obj_box_inputbox>();
  registry.add<g_sleepingbag_case_inputbox>();
}

}  // namespace game
