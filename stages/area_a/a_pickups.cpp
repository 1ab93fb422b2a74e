// The pick-ups of area A.
#include "stages/area_a/a_pickups.h"

namespace game {

// Queues each pick-up's second picture in DeleteObjects before the base's own step runs, and
// registers the reference by name both as a field and as a property.
void get_item_coffee_bean::describe(eng::ClassBuilder<get_item_coffee_bean>& c) {
  c.field("CoffeeBeenObj", &get_item_coffee_bean::CoffeeBeenObj)
      .property("CoffeeBeenObj", &get_item_coffee_bean::CoffeeBeenObj);
}

void get_item_coffee_bean::Dependencies() {
  // An unset reference is skipped, so no null entry enters the list.
  if (CoffeeBeenObj) DeleteObjects.push_back(CoffeeBeenObj);
  get_item_common::Dependencies();
}

void get_item_filter::describe(eng::ClassBuilder<get_item_filter>& c) {
  c.field("FilterObj", &get_item_filter::FilterObj)
      .property("FilterObj", &get_item_filter::FilterObj);
}

void get_item_filter::Dependencies() {
  if (FilterObj) DeleteObjects.push_back(FilterObj);
  get_item_common::Dependencies();
}

}  // namespace game
