// Pick-ups of area F.
#include "areas/items/pickups/building_pickups.h"

#include "areas/items/item_script_steps.h"

namespace game {

// Extends the shared pick-up steps for area F with what else must go: the used rucksack, a second
// picture, or the rebar pictures. Each override also calls its base version.
void get_item_car_key3::OptionalTask() {
  get_item_common::OptionalTask();
  UseDependItem("item_rucksack");
}

void get_item_handle::Dependencies() {
  if (eng::Ref<eng::SceneObject> picture =
          ReferenceWindow(WinType::F, "w_f1_room/f_greenbox/item_handle_obj"))
    DeleteObjects.push_back(picture);
  get_item_common::Dependencies();
}

void get_item_kanri_key::Dependencies() {
  if (obj) DeleteObjects.push_back(obj);
  get_item_common::Dependencies();
}

void get_item_rebar::OptionalTask() {
  get_item_common::OptionalTask();
  eng::Ref<eng::SceneObject> room = ReferenceWindow(WinType::F, "w_f1_room");
  // children_named returns a separate list, so destroying a child does not disturb this loop.
  for (eng::SceneObject* rebar : item_steps::children_named(room.get(), {"rebar_obj"}))
    rebar->destroy();
}

}  // namespace game
