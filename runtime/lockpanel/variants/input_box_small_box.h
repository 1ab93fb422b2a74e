// `InputBoxSmallBox`: the panel of four two-sided tiles that start 0, 1, 1, 1; tile i shows
// `AddressSprites`[2i] for 0 and [2i + 1] for 1.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxSmallBox : public InputBox {
  ENGINE_CLASS(InputBoxSmallBox, InputBox)

 public:
  InputBoxSmallBox() = default;
  static void describe(eng::ClassBuilder<InputBoxSmallBox>& c);

  // The press of tile i; with `init` it only redraws the tile.
  void OnClick(int i, bool init);

 protected:
  void Init() override;
};

}  // namespace game
