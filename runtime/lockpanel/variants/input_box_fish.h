// `InputBoxFish`: the panel of three dials turned by 45 degrees a press, four values each.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxFish : public InputBox {
  ENGINE_CLASS(InputBoxFish, InputBox)

 public:
  InputBoxFish() = default;

 protected:
  void Init() override;

 private:
  void LockParts(int i);
};

}  // namespace game
