// Tween steps.
#include "engine/tween/tween_steps.h"

#include <algorithm>

#include "engine/core/guard.h"

namespace eng {

namespace {
// Float sums of frame times fall a hair short of the durations they add up to.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

double TweenStep::advance(double dt, Log& log) {
  if (finished_) return dt;
  if (delay_elapsed_ < delay) {
    delay_elapsed_ += dt;
    if (delay_elapsed_ < delay - kTimeEpsilon) return -1;
    // Time beyond the delay goes to the run: a delay of 0.1 and a dt of 0.25 leave 0.15. The clamp
    // covers a sum just under the delay.
    dt = std::max(0.0, delay_elapsed_ - delay);
    delay_elapsed_ = delay;
  }
  for (;;) {
    double left = run(dt, log);
    if (left < 0) return -1;
    // A negative count skips this test and repeats. With duration 0.1 and dt 0.25, one call
    // finishes two loops and puts 0.05 into the third.
    if (loops >= 0 && ++loops_done_ >= loops) {
      complete(log);
      return left;
    }
    restart(false);
    // A loop that took no time would spin: the next one waits for the next frame.
    if (left <= 0 || left >= dt) return -1;
    dt = left;
  }
}

void TweenStep::restart(bool with_delay) {
  finished_ = false;
  if (with_delay) {
    // Loop repeats come here without the delay and must keep their count, or the loop would never
    // reach its end.
    delay_elapsed_ = 0;
    loops_done_ = 0;
  }
  rewind();
}

void TweenStep::finish_now(Log& log) {
  if (finished_) return;
  jump_to_end(log);
  complete(log);
}

void TweenStep::complete(Log& log) {
  // Set before the callback, so a completing kill from inside it stops at the check in
  // finish_now().
  finished_ = true;
  if (on_complete) guarded(log, "tween completion", on_complete);
}

void PropertyTween::begin() {
  // Rewinding leaves this set, so each loop starts from the value first captured.
  started_ = true;
  if (start_) start_();
}

double PropertyTween::run(double dt, Log&) {
  if (!started_) begin();
  elapsed_ += dt;
  // A duration of 0 always passes this test, so the division below never sees it.
  if (elapsed_ >= duration_ - kTimeEpsilon) {
    apply_(ease(1.0f));
    return std::max(0.0, elapsed_ - duration_);
  }
  apply_(ease(static_cast<float>(elapsed_ / duration_)));
  return -1;
}

void PropertyTween::jump_to_end(Log&) {
  if (!started_) begin();
  apply_(ease(1.0f));
}

double IntervalStep::run(double dt, Log&) {
  elapsed_ += dt;
  if (elapsed_ >= duration_ - kTimeEpsilon) return std::max(0.0, elapsed_ - duration_);
  return -1;
}

double SequenceStep::run(double dt, Log& log) {
  while (current_ < steps_.size()) {
    double left = steps_[current_]->advance(dt, log);
    if (left < 0) return -1;
    ++current_;
    dt = left;
  }
  return dt;
}

void SequenceStep::rewind() {
  // Each step gets its own delay and loop count afresh.
  for (auto& step : steps_) step->restart(true);
  current_ = 0;
}

void SequenceStep::jump_to_end(Log& log) {
  for (; current_ < steps_.size(); ++current_) steps_[current_]->finish_now(log);
}

}  // namespace eng
