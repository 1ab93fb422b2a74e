// The pick-ups of area C: the car key on the table (its picture on the page goes with it) and
// the machine parts in the second table's window.
#pragma once

#include "runtime/objects/get_item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_item_car_key : public StandalonePickup {
  ENGINE_CLASS(get_item_car_key, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_car_key"; }
  void Dependencies() override;
};

class get_item_machine_parts : public get_item_common {
  ENGINE_CLASS(get_item_machine_parts, get_item_common)

 public:
  void OptionalTask() override;
};

}  // namespace game
