// The pick-ups of area A: the coffee beans and the filter lying in the trunk (each with a second
// picture that goes with it), the coffee-maker body in the briefcase and the tarp box.
#pragma once

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_coffee_bean : public get_item_common {
  ENGINE_CLASS(get_item_coffee_bean, get_item_common)

 public:
  static void describe(eng::ClassBuilder<get_item_coffee_bean>& c);
  // Read by the coffee beans' item script, which removes it when it restores the item.
  eng::Ref<eng::SceneObject> CoffeeBeenObj;

 protected:
  void Dependencies() override;
};

class get_item_filter : public get_item_common {
  ENGINE_CLASS(get_item_filter, get_item_common)

 public:
  static void describe(eng::ClassBuilder<get_item_filter>& c);
  // Read by the filter's item script, which removes it when it restores the item.
  eng::Ref<eng::SceneObject> FilterObj;

 protected:
  void Dependencies() override;
};

class get_item_coffe_body : public StandalonePickup {
  ENGINE_CLASS(get_item_coffe_body, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_coffe_body"; }
};

class get_item_tarp_box : public StandalonePickup {
  ENGINE_CLASS(get_item_tarp_box, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_tarp_box"; }
};

}  // namespace game
