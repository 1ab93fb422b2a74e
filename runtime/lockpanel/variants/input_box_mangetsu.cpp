// The full-moon wheels: three picture lists set in the scene, one per wheel.
#include "runtime/lockpanel/variants/input_box_mangetsu.h"

#include "engine/ui/image.h"

namespace game {

void InputBoxMangetsu::describe(eng::ClassBuilder<InputBoxMangetsu>& c) {
  c.field("LeftSprites", &InputBoxMangetsu::LeftSprites)
      .field("MidSprites", &InputBoxMangetsu::MidSprites)
      .field("RightSprites", &InputBoxMangetsu::RightSprites);
}

void InputBoxMangetsu::Init() {
  SetupPositions();
  BindButton(0, &InputBoxMangetsu::Left);
  BindButton(1, &InputBoxMangetsu::Mid);
  BindButton(2, &InputBoxMangetsu::Right);
  SendSetupComplete();
}

void InputBoxMangetsu::Left() {
  Common(0, LeftSprites);
}
void InputBoxMangetsu::Mid() {
  Common(1, MidSprites);
}
void InputBoxMangetsu::Right() {
  Common(2, RightSprites);
}

void InputBoxMangetsu::Common(int i, const std::vector<eng::SpritePtr>& list) {
  // With no pictures there is nothing to wrap at: the value only grows.
  int value = Locknums[i] + 1;
  if (!MidSprites.empty()) value %= static_cast<int>(MidSprites.size());
  Locknums[i] = value;
  if (eng::Image* image = display_image(i)) image->sprite = entry_or_none(list, value);
  KeyCheck();
}

}  // namespace game
