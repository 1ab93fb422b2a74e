// `InputBoxReheater`: a press-order panel of four buttons. Each press gives its position
// the number of the press, counted from 0; a press out of order starts the count again but
// leaves the numbers already given.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxReheater : public InputBox {
  ENGINE_CLASS(InputBoxReheater, InputBox)

 public:
  InputBoxReheater() = default;

 protected:
  void Init() override;

 private:
  void onClick(int i);

  // The number given to the next press.
  int clickCount = 0;
};

}  // namespace game
