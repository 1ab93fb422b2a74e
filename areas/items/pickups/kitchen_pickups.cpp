// Pick-ups of area D.
#include "areas/items/pickups/kitchen_pickups.h"

namespace game {

namespace {
// Queues the optional second picture of a kitchen item for deletion after the shared pick-up
// steps. append skips an empty reference, so items without such a picture need no special case.
void append(std::vector<eng::Ref<eng::SceneObject>>& list, const eng::Ref<eng::SceneObject>& obj) {
  if (obj) list.push_back(obj);
}
}  // namespace

void get_item_fry_pan::OptionalTask() {
  get_item_common::OptionalTask();
  append(DeleteObjects, dep);
}

void get_item_net::OptionalTask() {
  get_item_common::OptionalTask();
  append(DeleteObjects, dep);
}

void get_item_sandmaker::OptionalTask() {
  get_item_common::OptionalTask();
  append(DeleteObjects, dep);
}

}  // namespace game
