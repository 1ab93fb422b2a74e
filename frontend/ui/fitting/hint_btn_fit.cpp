// Hint button fitting.
#include "frontend/ui/fitting/hint_btn_fit.h"

#include "engine/ui/rect_math.h"

namespace game {

// Copies the target's rectangle once, so later moves of the target are not followed; without a
// target nothing changes.
void HintBtnFit::start() {
  if (!target) return;
  eng::Rect r = eng::local_rect(*target);
  eng::set_local_position(object(), {r.x, r.y});
  object().rect().size_delta = {r.w, r.h};
}

}  // namespace game
