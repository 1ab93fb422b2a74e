// Display.
#include "engine/render/display.h"

#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"

namespace eng {

// While a target is attached, the draw-phase hook paints, then presents; it captures this, so the
// destructor must remove it.
Display::Display(Engine& engine) : engine_(engine) {
  hook_ = engine.add_frame_hook(FramePhase::kDraw, [this] {
    if (!target_) return;
    paint_scene(engine_, target_->renderer());
    target_->present();
  });
}

Display::~Display() {
  engine_.remove_frame_hook(hook_);
}

}  // namespace eng
