// Runs one element's alpha fades as timed routines hosted by the kit's canvas root, in unscaled
// time, so the game's time scale does not slow them. Starting a fade stops the running one.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/ui/canvas_group.h"

namespace game {

class AAKRoot;

class AlphaTweenRunner {
 public:
  static constexpr double kFadeSeconds = 0.2;

  void set_host(AAKRoot* host);
  // Linear from `from` to `to`; sets `to` and runs `done` at the end. With no active host the
  // end value is set and `done` runs at once. A group that goes away ends the fade silently.
  void start(eng::CanvasGroup& group, float from, float to, double seconds,
             std::function<void()> done);
  void stop();

 private:
  eng::Ref<AAKRoot> host_;
  eng::RoutineId running_{};
};

}  // namespace game
