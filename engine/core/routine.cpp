// Routine stepping and awaitables.
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"

namespace eng {

namespace {
// Steps a chain of nested routines by hand and records, at each co_await, what the routine waits
// for. The promises link parent and child both ways, and the innermost child is the one resumed.
Routine::Handle deepest(Routine::Handle h) {
  while (h.promise().nested) h = h.promise().nested;
  return h;
}
}  // namespace

bool Routine::step() {
  if (done()) return false;
  for (;;) {
    Handle leaf = deepest(handle_);
    leaf.resume();
    if (!leaf.done()) return true;
    if (leaf == handle_) {
      if (auto error = leaf.promise().error) std::rethrow_exception(error);
      return false;
    }
    Handle parent = leaf.promise().parent;
    auto error = leaf.promise().error;
    // Parent and error were copied out first because they live in the frame destroyed next.
    // Unlinking the child keeps the parent's promise destructor from destroying it again. Without
    // an error, the loop then resumes the parent within the same step.
    parent.promise().nested = {};
    leaf.destroy();
    if (error) std::rethrow_exception(error);
  }
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  Handle taken = std::exchange(child, {});
  if (taken.done()) {  // stepped to its end by hand before it was awaited
    taken.destroy();
    return false;
  }
  auto& child_promise = taken.promise();
  child_promise.parent = parent;
  child_promise.scheduler = parent.promise().scheduler;
  parent.promise().nested = taken;
  parent.promise().wait = {RoutineWait::Kind::kNested, 0, 0, {}};
  taken.resume();  // the child's first segment runs now
  // True leaves the parent suspended; false resumes it at once, so a child that never suspends
  // costs no frame.
  if (!taken.done()) return true;
  auto error = taken.promise().error;
  parent.promise().nested = {};
  taken.destroy();
  // Thrown from await_suspend, the error surfaces at the parent's co_await, where the parent can
  // catch it.
  if (error) std::rethrow_exception(error);
  return false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  auto& p = h.promise();
  p.wait = RoutineWait{kind_, 0, 0, std::move(condition_)};
  if (p.scheduler) {
    const Time& time = p.scheduler->time();
    p.wait.frame = time.frame_count();
    p.wait.late = p.scheduler->in_end_of_frame();
    if (kind_ == RoutineWait::Kind::kScaled) p.wait.until = time.time() + seconds_;
    if (kind_ == RoutineWait::Kind::kReal) p.wait.until = time.unscaled_time() + seconds_;
  }
}

}  // namespace eng
