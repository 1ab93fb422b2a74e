// Lamps: a lamp that is on shows its display at full alpha, a lamp that is off hides it.
#include "runtime/lockpanel/variants/input_box_hanginglantern.h"

#include "engine/ui/image.h"

namespace game {

void InputBoxHanginglantern::Init() {
  SetupPositions();
  for (int i = 0; i < 5; ++i) BindButton(i, &InputBoxHanginglantern::onClick);
  SendSetupComplete();
}

void InputBoxHanginglantern::onClick(int i) {
  if (valid_index(i)) {
    int value = Locknums[i] = (Locknums[i] + 1) % 2;
    if (eng::Image* image = display_image(i)) image->set_alpha(value == 1 ? 1.0f : 0.0f);
  }
  KeyCheck();
}

}  // namespace game
