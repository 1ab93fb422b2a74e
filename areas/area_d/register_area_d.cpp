// Registration list of the script classes of area D (the kitchen).
#include "areas/area_d/register_area_d.h"

#include "engine/reflect/class_registry.h"
#include "areas/area_d/d.h"
#include "areas/area_d/d_moon.h"
#include "areas/area_d/d_outdoor_wagon.h"
#include "areas/area_d/d_tree_box.h"
#include "areas/area_d/d_waterproof_bag_inputbox.h"
#include "areas/area_d/d_wood_box.h"
#include "areas/area_d/w_d_axe.h"
#include "areas/area_d/w_d_memo.h"

namespace game {

// Hands the area's script classes to the registry, page objects and windows alike. A new class
// needs its own line here.
void register_area_d_classes(eng::ClassRegistry& registry) {
  registry.add<D>();
  registry.add<d_moon>();
  // This one describes no fields or operations of its own.
  registry.add<w_d_moon>();
  registry.add<d_outdoor_wagon>();
  registry.add<w_d_outdoor_wagon>();
  registry.add<d_tree_box>();
  registry.add<w_d_tree_box>();
  registry.add<d_waterproof_bag_inputbox>();
  // Four headers declare two classes each, so eight headers give twelve entries.
  registry.add<d_wood_box_open>();
  registry.add<w_d_wood_box>();
  registry.add<w_d_axe>();
  registry.add<w_d_memo>();
}

}  // namespace game
