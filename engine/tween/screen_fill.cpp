// Full-screen fill pass.
#include "engine/tween/screen_fill.h"

namespace eng {

ScreenFill::ScreenFill(Engine& engine) : engine_(engine) {
  // The main-thread queue phase comes right before the GUI pass.
  hook_ = engine.add_frame_hook(FramePhase::kMainQueue, [this] { fills_.clear(); });
}

ScreenFill::~ScreenFill() {
  engine_.remove_frame_hook(hook_);
}

}  // namespace eng
