// The waterproof bag in the kitchen, there from stage 7 (hidden before). Its lock opens from the
// page; once open, a tap on the bag's inside takes the water bottle, with its line and close-up.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class d_waterproof_bag_inputbox : public AreaObjectScript {
  ENGINE_CLASS(d_waterproof_bag_inputbox, AreaObjectScript)

 public:
  static constexpr const char* kBottle = "item_water_bottle";

  d_waterproof_bag_inputbox() = default;
  static void describe(eng::ClassBuilder<d_waterproof_bag_inputbox>& c);

  void Check();

 protected:
  std::vector<Tap> taps() override;
  void start() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
