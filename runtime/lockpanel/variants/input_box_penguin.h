// `InputBoxPenguin`: the panel of nine figures that turn to face left or right.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxPenguin : public InputBox {
  ENGINE_CLASS(InputBoxPenguin, InputBox)

 public:
  InputBoxPenguin() = default;

 protected:
  void Init() override;

 private:
  void Penguin(int i);
};

}  // namespace game
