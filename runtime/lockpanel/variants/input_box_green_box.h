// `InputBoxGreenBox`: the panel of four sliders. Each press moves a slider one of six
// steps along its rail and back; the value compared is its place on the rail (0, 1, 2, 3, 2, 1).
#pragma once

#include <array>

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxGreenBox : public InputBox {
  ENGINE_CLASS(InputBoxGreenBox, InputBox)

 public:
  InputBoxGreenBox() = default;

 protected:
  void Init() override;

 private:
  void Rebar(int i);

  // The step of each slider, 0 to 5.
  std::array<int, 10> VirtLocknums{};
};

}  // namespace game
