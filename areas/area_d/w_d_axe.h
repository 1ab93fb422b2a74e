// The axe box's window in the kitchen: its tap area, when there is one, opens the axe box's lock.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class w_d_axe : public AreaObjectScript {
  ENGINE_CLASS(w_d_axe, AreaObjectScript)

 public:
  static constexpr const char* kLockWindow = "w_d_axe_inputbox";

  w_d_axe() = default;
  static void describe(eng::ClassBuilder<w_d_axe>& c);

  // The tap area, found on the first frame; a window without one takes no tap.
  eng::Ref<eng::SceneObject> atari;

 protected:
  std::vector<Tap> taps() override;
  void start() override;
};

}  // namespace game
