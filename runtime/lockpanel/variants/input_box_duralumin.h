// `InputBoxDuralumin`: the panel of eight symbol positions whose pictures come from the
// scene: even positions from `Sprites1`, odd ones from `Sprites2`, all wrapping at `Sprites1`.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxDuralumin : public InputBox {
  ENGINE_CLASS(InputBoxDuralumin, InputBox)

 public:
  InputBoxDuralumin() = default;
  static void describe(eng::ClassBuilder<InputBoxDuralumin>& c);

  std::vector<eng::SpritePtr> Sprites1;
  std::vector<eng::SpritePtr> Sprites2;

 protected:
  void Init() override;

 private:
  void OnClick(int i);
};

}  // namespace game
