// Dials: each value turns the display a further 45 degrees clockwise.
#include "runtime/lockpanel/variants/input_box_fish.h"

namespace game {

void InputBoxFish::Init() {
  SetupPositions();
  for (int i = 0; i < 3; ++i) BindButton(i, &InputBoxFish::LockParts);
  SendSetupComplete();
}

void InputBoxFish::LockParts(int i) {
  if (!valid_index(i)) return;
  int value = Locknums[i] = (Locknums[i] + 1) % 4;
  if (eng::SceneObject* disp = input_disps[i].get()) {
    disp->rect().rotation = -static_cast<float>((value * 45) % 180);
  }
  KeyCheck();
}

}  // namespace game
