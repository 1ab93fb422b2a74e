// Press order from 0: a wrong press restarts the count and keeps the numbers given.
#include "runtime/lockpanel/variants/input_box_reheater.h"

namespace game {

void InputBoxReheater::Init() {
  SetupPositions();
  for (int i = 0; i < 4; ++i) BindButton(i, &InputBoxReheater::onClick);
  SendSetupComplete();
}

void InputBoxReheater::onClick(int i) {
  if (!valid_index(i)) return;
  int value = Locknums[i] = clickCount;
  KeyCheck();
  clickCount += 1;
  if (value != answers[i]) clickCount = 0;
}

}  // namespace game
