// Registration list of the areas folder's script classes.
#include "areas/register_areas.h"

#include "areas/area_d/register_area_d.h"
#include "areas/area_e/register_area_e.h"
#include "areas/area_f/register_area_f.h"
#include "areas/area_g/register_area_g.h"
#include "areas/characters/register_characters.h"
#include "areas/containers/register_containers.h"
#include "areas/items/register_items.h"
#include "areas/items/tarp/register_tarp_items.h"
#include "areas/locks/register_locks.h"
#include "engine/reflect/class_registry.h"

namespace game {

// Hands one registry to each folder's registration function in turn, tarp items first and
// containers last. It names no script class itself, so a class added to one of these folders
// belongs in that folder's own function, while a new folder needs its header and a call here.
void register_areas_classes(eng::ClassRegistry& registry) {
  register_tarp_item_classes(registry);
  register_area_d_classes(registry);
  register_area_e_classes(registry);
  register_area_f_classes(registry);
  register_area_g_classes(registry);
  register_characters_classes(registry);
  register_items_classes(registry);
  register_back_area_locks_classes(registry);
  register_containers_classes(registry);
}

}  // namespace game
