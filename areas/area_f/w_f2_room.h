// The second-floor room of the management building: the chainsaw case opens its lock.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class w_f2_room : public AreaObjectScript {
  ENGINE_CLASS(w_f2_room, AreaObjectScript)

 public:
  static constexpr const char* kLockWindow = "w_f_chainsaw_inputbox";

  w_f2_room() = default;
  static void describe(eng::ClassBuilder<w_f2_room>& c);

  void OnShow() {}
  void OnHidden() {}

 protected:
  std::vector<Tap> taps() override;
};

}  // namespace game
