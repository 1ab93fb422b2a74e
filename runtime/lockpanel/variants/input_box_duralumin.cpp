// Symbol positions of the duralumin case: two picture lists set in the scene.
#include "runtime/lockpanel/variants/input_box_duralumin.h"

#include "engine/ui/image.h"

namespace game {

void InputBoxDuralumin::describe(eng::ClassBuilder<InputBoxDuralumin>& c) {
  c.field("Sprites1", &InputBoxDuralumin::Sprites1).field("Sprites2", &InputBoxDuralumin::Sprites2);
}

void InputBoxDuralumin::Init() {
  SetupPositions();
  for (int i = 0; i < 8; ++i) BindButton(i, &InputBoxDuralumin::OnClick);
  SendSetupComplete();
}

void InputBoxDuralumin::OnClick(int i) {
  if (!valid_index(i)) return;
  // With no pictures there is nothing to wrap at: the value only grows.
  int value = Locknums[i] + 1;
  if (!Sprites1.empty()) value %= static_cast<int>(Sprites1.size());
  Locknums[i] = value;
  if (eng::Image* image = display_image(i)) {
    image->sprite = entry_or_none(i % 2 == 0 ? Sprites1 : Sprites2, value);
  }
  KeyCheck();
}

}  // namespace game
