// Press order from 1, pressed by pointer-down; each press flashes its display.
#include "runtime/lockpanel/variants/input_box_sleeping_bag.h"

#include <algorithm>
#include <string>

#include "engine/tween/tween_manager.h"
#include "engine/ui/controls/event_trigger.h"

namespace game {

namespace {
// Real time, so the flash ends also while the game's time scale is 0.
constexpr double kFlashSeconds = 0.2;
}  // namespace

void InputBoxSleepingBag::Init() {
  SetupPositions();
  // Presses come from pointer-down triggers, not button clicks.
  input_btns.assign(kPositions, nullptr);
  eng::Ref<InputBoxSleepingBag> self(*this);
  for (int k = 1; k <= kPositions; ++k) {
    eng::SceneObject* input = object().find_child("input" + std::to_string(k));
    if (!input) continue;
    auto* trigger = input->get_component<eng::EventTrigger>();
    if (!trigger) trigger = &input->add_component<eng::EventTrigger>();
    trigger->add(eng::PointerEventKind::kPointerDown, [self, i = k - 1](eng::PointerEventData&) {
      if (InputBoxSleepingBag* panel = self.get()) panel->Flash(i);
    });
  }
  SendSetupComplete();
}

void InputBoxSleepingBag::Flash(int i) {
  eng::Ref<eng::SceneObject> disp = input_disps[i];
  if (disp) disp->set_active(true);
  OnClick(i);
  if (!disp) return;
  engine()
      .service<eng::TweenManager>()
      .delayed_call(
          kFlashSeconds,
          [disp] {
            if (disp) disp->set_active(false);
          },
          eng::TweenClock::kReal)
      .target(*disp);
}

void InputBoxSleepingBag::OnClick(int i) {
  if (!valid_index(i)) return;
  if (ClickCount != answers[i]) {
    ClickCount = 1;
    std::fill(Locknums.begin(), Locknums.end(), 0);
  }
  Locknums[i] = ClickCount;
  KeyCheck();
  ClickCount += 1;
}

}  // namespace game
