// Pick-ups of area E.
#include "areas/items/pickups/sink_pickups.h"

namespace game {

// Adds the side effects of sink pick-ups after the base steps: the lantern uses up its opened
// case, while the fuel and the match queue an extra picture if present.
void get_item_rantan::OptionalTask() {
  get_item_common::OptionalTask();
  UseDependItem("item_rantancase_open");
}

void get_item_fuel::Dependencies() {
  get_item_common::Dependencies();
  if (eng::Ref<eng::SceneObject> fuel = GetScreenObject(WinType::E, "e_hard_case/opened/fuel"))
    DeleteObjects.push_back(fuel);
}

void get_item_match::Dependencies() {
  get_item_common::Dependencies();
  if (MatchObj) DeleteObjects.push_back(MatchObj);
}

}  // namespace game
