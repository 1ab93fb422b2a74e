// `InputBoxSleepingBag`: a press-order panel pressed by pointer-down on its "input" + k
// children. Presses are numbered from 1; a press out of order clears the entry and counts as the
// first press of a new attempt. A pressed position's display flashes for 0.2 s of real time.
#pragma once

#include "runtime/lockpanel/input_box.h"

namespace game {

class InputBoxSleepingBag : public InputBox {
  ENGINE_CLASS(InputBoxSleepingBag, InputBox)

 public:
  InputBoxSleepingBag() = default;

 protected:
  void Init() override;

 private:
  void OnClick(int i);
  void Flash(int i);

  // The press number that the next press must have.
  int ClickCount = 1;
};

}  // namespace game
