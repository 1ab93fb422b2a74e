// The cooking pairs.
#include "areas/items/uses/cooking_uses.h"

#include <functional>

#include "areas/items/pickups/kitchen_pickups.h"
#include "runtime/data/query_manager.h"

namespace game {

namespace {
// Decides at a stage start which cooking things stay in the kitchen. The pick-up's second picture
// is reachable only through its script, so it is read there and listed along with the pick-up
// itself. The rules then weigh the stage as well as the saved state.
template <typename Pickup>
void add_kitchen_pickup(eng::SceneObject* pickup, const std::function<void(eng::SceneObject*)>& add) {
  if (!pickup) return;
  if (auto* script = pickup->get_component<Pickup>()) add(script->dep.get());
  add(pickup);
}
}  // namespace

void KitchenThing::apply(const std::string& stat) {
  // Clearing in the early stages does not end the rule, so a carried thing still goes through
  // `standard` afterwards.
  if (stage() <= 5) dispose();
  standard(stat);
}

void item_sandmaker::collect() {
  add_kitchen_pickup<get_item_sandmaker>(page_object(WinType::D, "item_sandmaker"),
                                         [this](eng::SceneObject* o) { add(o); });
}

void item_fry_pan::collect() {
  add_kitchen_pickup<get_item_fry_pan>(page_object(WinType::D, "item_fry_pan"),
                                       [this](eng::SceneObject* o) { add(o); });
}

void item_gas_burner2::apply(const std::string& stat) {
  std::string now = stat;
  // With its own state empty and the first burner "USED", "AVAILABLE" is stored and the branch
  // below acts on it at once.
  if (now != "USED" && now != "AVAILABLE" && state("item_gas_burner") == "USED") {
    if (queryManager) queryManager->UpdObjectData(std::string(class_name()), "AVAILABLE");
    now = "AVAILABLE";
  }
  if (now == "USED") {
    dispose();
  } else if (now == "AVAILABLE") {
    // In stage 6 the view is taken off the list first, so `dispose` leaves it in place.
    if (stage() == 6) keep_view();
    dispose();
  }
}

}  // namespace game
