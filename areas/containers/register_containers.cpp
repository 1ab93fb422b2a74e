// Registration list of the containers folder's script classes.
#include "areas/containers/register_containers.h"

#include "areas/containers/container.h"
#include "areas/containers/tent_light.h"
#include "engine/reflect/class_registry.h"

namespace game {

// Adds the concrete container, car, case, logo and tent light scripts to the registry. `Container`
// and `TentContainer` stay out, being abstract through `rule()`. A container declared with the
// class macro still needs its own line here, since neither macro extends this list.
void register_containers_classes(eng::ClassRegistry& registry) {
  registry.add<g_bag>();
  registry.add<g_duralumin>();
  registry.add<g_mangetsu_obj_box>();
  registry.add<g_sleepingbag_case>();
  registry.add<f_greenbox>();
  registry.add<w_f_greenbox>();
  registry.add<w_g_duralumin>();
  registry.add<w_g_sleepingbag_case>();
  registry.add<w_g_bag>();
  registry.add<w_g_mangetsu_obj_box>();
  registry.add<w_f_car_obj>();
  registry.add<e_hard_case>();
  registry.add<g_mangetsu_obj_logo>();
  registry.add<w_g_rousoku>();
  registry.add<w_g_mangetsu_image>();
  registry.add<w_g_color_candle>();
}

}  // namespace game
