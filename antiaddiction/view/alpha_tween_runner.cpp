// Alpha fades as routines of the canvas root.
#include "antiaddiction/view/alpha_tween_runner.h"

#include <algorithm>
#include <utility>

#include "antiaddiction/view/aak_root.h"

namespace game {

namespace {

// `start` replaces the running fade with a routine on the canvas root, which moves the alpha once
// a frame and then calls `done`; without an active root the end state is applied at once.
eng::Routine alpha_tween(AAKRoot& host, eng::Ref<eng::CanvasGroup> group, float from, float to,
                         double seconds, std::function<void()> done) {
  double elapsed = 0;
  while (elapsed < seconds) {
    co_await eng::next_frame();
    if (!group) co_return;
    elapsed += host.engine().time().unscaled_delta_time();
    // Clamped so a long frame cannot overshoot: over 0.2 s, 0.05 s elapsed gives 0.25 and 0.23 s
    // gives 1.
    float t = static_cast<float>(std::min(1.0, elapsed / seconds));
    group->alpha = from + (to - from) * t;
  }
  // Sets the exact end value, which `BaseDialog` compares with 0 and 1. A duration of zero comes
  // straight here.
  group->alpha = to;
  if (done) done();
}

}  // namespace

void AlphaTweenRunner::set_host(AAKRoot* host) { host_ = host; }

void AlphaTweenRunner::start(eng::CanvasGroup& group, float from, float to, double seconds,
                             std::function<void()> done) {
  // Must precede the host lookup, because the running id belongs to the host stored so far.
  stop();
  // A tip woken before its canvas root finds the root here.
  AAKRoot* host = host_.get();
  if (!host) host = AAKRoot::live(group.engine());
  host_ = host;
  if (!host || !host->is_active_and_enabled()) {
    group.alpha = to;
    if (done) done();
    return;
  }
  group.alpha = from;
  running_ = host->start_routine(
      alpha_tween(*host, eng::Ref<eng::CanvasGroup>(group), from, to, seconds, std::move(done)),
      "AlphaTween");
}

void AlphaTweenRunner::stop() {
  // A stopped fade leaves the alpha where it was and does not run its `done`.
  if (AAKRoot* host = host_.get()) host->stop_routine(running_);
  running_ = {};
}

}  // namespace game
