// Lever switches: the step of a lever moves its display up and down.
#include "runtime/lockpanel/variants/input_box_car.h"

#include <cmath>
#include <numbers>

#include "engine/ui/rect_math.h"

namespace game {

namespace {
// A press advances the lever's step, which is kept apart from the entry; the compared value and
// the display height both come from that step before the shared check runs.
constexpr float kLeverTravel = 116.0f;
}

void InputBoxCar::Init() {
  SetupPositions();
  for (int i = 0; i < kPositions; ++i) BindButton(i, &InputBoxCar::Car);
  SendSetupComplete();
}

void InputBoxCar::Car(int i) {
  if (!valid_index(i)) return;
  int step = VirtLocknums[i] = (VirtLocknums[i] + 1) % 4;
  Locknums[i] = (step == 1 || step == 3) ? step : 0;
  if (eng::SceneObject* disp = input_disps[i].get()) {
    eng::Vec2 at = eng::local_position(*disp);
    // Steps 0 to 3 have the sines 0, 1, 0 and -1, so y becomes 0, 116, about 0 and -116.
    at.y = static_cast<float>(std::sin(step * std::numbers::pi / 2) * kLeverTravel);
    eng::set_local_position(*disp, at);
  }
  KeyCheck();
}

}  // namespace game
