// `InputBoxKeycase`: the panel of three keys that move to the middle, up and down.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxKeycase : public InputBox {
  ENGINE_CLASS(InputBoxKeycase, InputBox)

 public:
  InputBoxKeycase() = default;

 protected:
  void Init() override;

 private:
  void onClick(int i);
};

}  // namespace game
