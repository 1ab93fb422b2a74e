// `InputBoxCar`: the panel of three-way lever switches. Each press steps a lever
// through middle, up, middle, down; the value compared is the step when the lever is up (1) or
// down (3) and 0 in the middle, whichever way it got there.
#pragma once

#include <array>

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxCar : public InputBox {
  ENGINE_CLASS(InputBoxCar, InputBox)

 public:
  InputBoxCar() = default;

 protected:
  void Init() override;

 private:
  void Car(int i);

  // The step of each lever, 0 to 3.
  std::array<int, 10> VirtLocknums{};
};

}  // namespace game
