// Figures: value 1 mirrors the display's first child horizontally.
#include "runtime/lockpanel/variants/input_box_penguin.h"

namespace game {

// Gives all nine positions a press that toggles the value between 0 and 1, turns the figure and
// runs the shared check.
void InputBoxPenguin::Init() {
  SetupPositions();
  for (int i = 0; i < kPositions; ++i) BindButton(i, &InputBoxPenguin::Penguin);
  SendSetupComplete();
}

void InputBoxPenguin::Penguin(int i) {
  if (!valid_index(i)) return;
  int value = Locknums[i] = (Locknums[i] + 1) % 2;
  eng::SceneObject* disp = input_disps[i].get();
  // Value 0 gives scale 1, value 1 gives -1.
  if (disp && disp->child_count() > 0)
    disp->child(0)->rect().scale.x = static_cast<float>(-(2 * value - 1));
  KeyCheck();
}

}  // namespace game
