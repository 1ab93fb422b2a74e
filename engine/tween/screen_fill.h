// Full-screen fill pass: faders call `fill` from their GUI pass (on_gui) to lay a colour with
// alpha over everything drawn in that frame. The fills of a frame stay readable after it until
// the next frame's GUI pass begins.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace eng {

class ScreenFill : public EngineService {
 public:
  explicit ScreenFill(Engine& engine);
  ~ScreenFill() override;

  // Covers the whole screen with `color` (its alpha included) above the scene, in call order.
  void fill(Color color) { fills_.push_back(color); }
  const std::vector<Color>& fills() const { return fills_; }

 private:
  Engine& engine_;
  int hook_ = 0;
  std::vector<Color> fills_;
};

}  // namespace eng
