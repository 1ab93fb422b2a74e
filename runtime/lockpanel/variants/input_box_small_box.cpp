// Two-sided tiles: the entry starts 0, 1, 1, 1 and each tile has a picture per side.
#include "runtime/lockpanel/variants/input_box_small_box.h"

#include "engine/ui/image.h"

namespace game {

void InputBoxSmallBox::describe(eng::ClassBuilder<InputBoxSmallBox>& c) {
  c.op("OnClick", &InputBoxSmallBox::OnClick);
}

void InputBoxSmallBox::Init() {
  SetupPositions();
  for (int i = 0; i < 4; ++i) {
    BindPress(i, [i](InputBox& panel) { static_cast<InputBoxSmallBox&>(panel).OnClick(i, false); });
  }
  Locknums = {0, 1, 1, 1, 0, 0, 0, 0, 0};
  SendSetupComplete();
}

void InputBoxSmallBox::OnClick(int i, bool init) {
  if (!valid_index(i)) return;
  // Checked access: the press is public and may come before the set-up.
  int& value = Locknums.at(i);
  if (!init) value = (value + 1) % 2;
  size_t slot = static_cast<size_t>(2 * i + value);
  eng::Image* image = display_image(i);
  if (image && slot < AddressSprites.size()) image->override_sprite = AddressSprites[slot];
  if (!init) KeyCheck();
}

}  // namespace game
