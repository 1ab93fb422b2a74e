// The time model of tweens: a step has a delay, a duration and an update of its progress, and
// runs its completion once at its end. Property tweens, intervals, callbacks and sequences are
// the kinds of step; the tween manager owns and advances them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"

namespace eng {

class Log;

class TweenStep {
 public:
  virtual ~TweenStep() = default;

  // Advances by `dt` seconds (the delay first). Returns the time left over when the step
  // finished in this call, after its completion has run; a negative value while it runs.
  double advance(double dt, Log& log);
  // Jumps to the end and runs the completion (the rest of a sequence included).
  void finish_now(Log& log);
  bool finished() const { return finished_; }

  // Back to the beginning, start values kept; with `with_delay` the delay waits again.
  void restart(bool with_delay);

  double delay = 0;
  // Times the step runs (the delay only before the first); -1 runs it without end. The
  // completion runs after the last.
  int loops = 1;
  std::function<void()> on_complete;

 protected:
  // The step's own time after the delay; same contract as `advance`.
  virtual double run(double dt, Log& log) = 0;
  virtual void jump_to_end(Log& log) = 0;
  virtual void rewind() = 0;

 private:
  void complete(Log& log);
  double delay_elapsed_ = 0;
  int loops_done_ = 0;
  bool finished_ = false;
};

// Moves a value from its start (read when the tween starts, after its delay) to its end.
class PropertyTween : public TweenStep {
 public:
  // `start` captures the start value; `apply` writes the value at eased progress 0..1.
  PropertyTween(double duration, std::function<void()> start, std::function<void(float)> apply)
      : duration_(duration), start_(std::move(start)), apply_(std::move(apply)) {}

  EaseFn ease = ease::out_quad;

 protected:
  double run(double dt, Log& log) override;
  void jump_to_end(Log& log) override;
  void rewind() override { elapsed_ = 0; }

 private:
  void begin();
  double duration_;
  double elapsed_ = 0;
  bool started_ = false;
  std::function<void()> start_;
  std::function<void(float)> apply_;
};

// Waits; its completion is the delayed call.
class IntervalStep : public TweenStep {
 public:
  explicit IntervalStep(double duration) : duration_(duration) {}

 protected:
  double run(double dt, Log& log) override;
  void jump_to_end(Log&) override {}
  void rewind() override { elapsed_ = 0; }

 private:
  double duration_;
  double elapsed_ = 0;
};

// Steps one after another; time left over by one step goes on to the next in the same frame.
class SequenceStep : public TweenStep {
 public:
  void append(std::unique_ptr<TweenStep> step) { steps_.push_back(std::move(step)); }
  bool empty() const { return steps_.empty(); }

 protected:
  double run(double dt, Log& log) override;
  void jump_to_end(Log& log) override;
  void rewind() override;

 private:
  std::vector<std::unique_ptr<TweenStep>> steps_;
  size_t current_ = 0;
};

}  // namespace eng
