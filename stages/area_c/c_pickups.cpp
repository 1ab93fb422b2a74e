// The pick-ups of area C.
#include "stages/area_c/c_pickups.h"

#include "runtime/objects/object_script_helpers.h"

namespace game {

// Ties two pick-ups to their pictures on the screen: the car key adds its picture to its delete
// list after the base has set up, while the machine parts only hide theirs.
void get_item_car_key::Dependencies() {
  StandalonePickup::Dependencies();
  if (eng::SceneObject* picture = page(WinType::C, "c_table/carkey_obj")) {
    DeleteObjects.emplace_back(picture);
  }
}

void get_item_machine_parts::OptionalTask() {
  get_item_common::OptionalTask();
  eng::SceneObject* parts =
      object_scripts::screen_object(Screens, WinType::C, "c_table2/machine_parts_obj");
  if (parts) parts->set_active(false);
}

}  // namespace game
