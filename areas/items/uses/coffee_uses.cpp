// The coffee chain.
#include "areas/items/uses/coffee_uses.h"

namespace game {

// Collects the trunk pick-ups of the beans and the filter, each with its second picture and its
// copies in the opened trunk, and lets a carried mill keep its view.
void item_coffee_bean::collect() {
  add_pickup_with(WinType::A, "CoffeeBeenObj");
  add(window_object(WinType::A, "w_a_trank_open/coffee_bean_obj"));
  add_window_items(WinType::A, {"w_a_trank_open"});
}

void item_filter::collect() {
  add_pickup_with(WinType::A, "FilterObj");
  add(window_object(WinType::A, "w_a_trank_open/filter_obj"));
  add_window_items(WinType::A, {"w_a_trank_open"});
}

void item_coffemill::apply(const std::string& stat) {
  // This must come before `standard`, which hands the list to the bar and disposes of it.
  if (stat == "AVAILABLE") keep_view();
  standard(stat);
}

}  // namespace game
