// Sliders: six steps out and back along the rail, drawn as the display's local x.
#include "runtime/lockpanel/variants/input_box_green_box.h"

#include "engine/ui/rect_math.h"

namespace game {

namespace {
constexpr int kValues[6] = {0, 1, 2, 3, 2, 1};
constexpr float kRail[6] = {-30.0f, 50.0f, 120.0f, 200.0f, 120.0f, 50.0f};
}  // namespace

void InputBoxGreenBox::Init() {
  SetupPositions();
  for (int i = 0; i < 4; ++i) BindButton(i, &InputBoxGreenBox::Rebar);
  SendSetupComplete();
}

void InputBoxGreenBox::Rebar(int i) {
  if (!valid_index(i)) return;
  int step = VirtLocknums[i] = (VirtLocknums[i] + 1) % 6;
  Locknums[i] = kValues[step];
  if (eng::SceneObject* disp = input_disps[i].get()) {
    eng::Vec2 at = eng::local_position(*disp);
    at.x = kRail[step];
    eng::set_local_position(*disp, at);
  }
  KeyCheck();
}

}  // namespace game
