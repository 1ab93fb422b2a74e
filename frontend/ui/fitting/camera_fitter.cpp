// Camera fitting.
#include "frontend/ui/fitting/camera_fitter.h"

#include "engine/core/screen_info.h"

namespace game {

// Derives the orthographic size from the screen's shape whenever a shared reading changes. Each
// fitter subscribes one handler to both readings, and because subscribing calls the handler at
// once, start needs no fit call of its own.
void ObservableFloat::set(float v) {
  if (v == value_) return;
  value_ = v;
  changed_.raise(v);
}

// The call comes before the move, which may leave the handler empty.
eng::Event<float>::Token ObservableFloat::subscribe(std::function<void(float)> handler) {
  handler(value_);
  return changed_.add(std::move(handler));
}

void CameraFitter::describe(eng::ClassBuilder<CameraFitter>& c) {
  c.field("orthographicSize", &CameraFitter::orthographicSize);
}

void CameraFitter::start() {
  eng::Ref<CameraFitter> self(this);
  auto refit = [self](float) {
    if (self) self->fit();
  };
  height_token_ = shared(engine()).r_screenHeight.subscribe(refit);
  width_token_ = shared(engine()).r_screenWidth.subscribe(refit);
}

// The readings belong to the engine-wide service and outlive this fitter, so its handlers must
// leave with it.
void CameraFitter::on_destroy() {
  shared(engine()).r_screenHeight.unsubscribe(height_token_);
  shared(engine()).r_screenWidth.unsubscribe(width_token_);
}

void CameraFitter::fit() {
  if (shared(engine()).displayHeight <= kTallDisplay) return;
  const auto& screen = engine().service<eng::ScreenInfo>();
  if (screen.width() <= 0) return;
  // A 1080 by 1920 screen gives 1.778 / 1.75 * 560, about 569.
  orthographicSize =
      static_cast<float>(screen.height()) / static_cast<float>(screen.width()) / 1.75f * 560.0f;
}

}  // namespace game
