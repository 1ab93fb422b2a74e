// `a_breaklamp`: the car's brake lamp, lit exactly while it is handed "ON" (the engine started).
#pragma once

#include "runtime/objects/item_common.h"

namespace game {

class a_breaklamp : public item_common {
  ENGINE_CLASS(a_breaklamp, item_common)

 public:
  static constexpr const char* kLit = "ON";
  void InitTask(const std::string& stat) override { object().set_active(stat == kLit); }
};

}  // namespace game
