// `get_item_hammer`: the hammer in the opened toolbox; taking it uses the opened toolbox up.
#pragma once

#include "runtime/objects/get_item_common.h"

namespace game {

class get_item_hammer : public get_item_common {
  ENGINE_CLASS(get_item_hammer, get_item_common)

 public:
  void OptionalTask() override {
    get_item_common::OptionalTask();
    UseDependItem("item_toolbox_open");
  }
};

}  // namespace game
