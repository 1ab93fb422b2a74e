// Keys: the three values put the display at the world heights 0, 100 and -100.
#include "runtime/lockpanel/variants/input_box_keycase.h"

#include "engine/ui/rect_math.h"

namespace game {

namespace {
constexpr float kHeights[3] = {0.0f, 100.0f, -100.0f};
}

void InputBoxKeycase::Init() {
  SetupPositions();
  for (int i = 0; i < 3; ++i) BindButton(i, &InputBoxKeycase::onClick);
  SendSetupComplete();
}

void InputBoxKeycase::onClick(int i) {
  if (!valid_index(i)) return;
  int value = Locknums[i] = (Locknums[i] + 1) % 3;
  if (eng::SceneObject* disp = input_disps[i].get()) {
    eng::Vec2 at = eng::world_position(*disp);
    at.y = kHeights[value];
    eng::set_world_position(*disp, at);
  }
  KeyCheck();
}

}  // namespace game
