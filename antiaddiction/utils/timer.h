// `Timer`: the kit's repeating timer, and `TimerManager`, the hidden persistent behaviour on
// "TimerManager" that drives every timer once a frame. A timer ticks about once per interval
// of unscaled time (never more than once a frame), so it runs on while the game's time scale
// is 0. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class Timer {
 public:
  using Action = std::function<void()>;

  // Finds or makes the "TimerManager" object and hands it the new timer, which it adds on its
  // next frame. `duration` and `onComplete` play a part only for a timer that does not loop.
  static std::shared_ptr<Timer> Register(eng::Engine& engine, double duration, Action onComplete,
                                         Action onTick, bool isLooped, bool useRealTime,
                                         double interval);
  // Stops the timer for good.
  void Cancel() { cancelled_ = true; }
  bool isDone() const { return cancelled_ || completed_; }

  // One frame of `scaled` / `unscaled` seconds.
  void Update(double scaled, double unscaled);

 private:
  double duration_ = 0;
  double elapsed_ = 0;
  double interval_ = 1.0;
  double counter_ = 1.0;
  bool looped_ = false;
  bool realTime_ = true;
  bool cancelled_ = false;
  bool completed_ = false;
  Action onComplete_;
  Action onTick_;
};

class TimerManager : public eng::Behaviour {
  ENGINE_CLASS(TimerManager, eng::Behaviour)

 public:
  static constexpr const char* kObjectName = "TimerManager";
  TimerManager() = default;
  static void describe(eng::ClassBuilder<TimerManager>&) {}

  static TimerManager& GetInstance(eng::Engine& engine);
  void RegisterTimer(std::shared_ptr<Timer> timer) { added_.push_back(std::move(timer)); }
  size_t timerCount() const { return timers_.size(); }

 protected:
  void update() override;

 private:
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Timer>> added_;
};

}  // namespace game
