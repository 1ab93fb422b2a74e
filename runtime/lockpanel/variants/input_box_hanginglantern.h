// `InputBoxHanginglantern`: the panel of five lamps switched on and off.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxHanginglantern : public InputBox {
  ENGINE_CLASS(InputBoxHanginglantern, InputBox)

 public:
  InputBoxHanginglantern() = default;

 protected:
  void Init() override;

 private:
  void onClick(int i);
};

}  // namespace game
