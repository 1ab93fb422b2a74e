// Pick-ups of area G.
#include "areas/items/pickups/tent_pickups.h"

namespace game {

// After the shared steps, hides the picture named by the subclass; a missing page or picture is
// passed over.
void TentCasePickup::OptionalTask() {
  get_item_common::OptionalTask();
  eng::Ref<eng::SceneObject> tent = ReferenceScreen(WinType::G);
  if (eng::SceneObject* found = tent ? tent->find(picture()) : nullptr) found->set_active(false);
}

}  // namespace game
