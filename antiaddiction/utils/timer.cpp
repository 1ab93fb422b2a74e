// The kit's timers and their per-frame drive.
#include "antiaddiction/utils/timer.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace game {

// Timers are built here and handed to a manager component that advances them once per frame,
// passing both scaled and unscaled frame times for each timer to choose from. The manager is
// created on first registration and kept across scene loads. It shares ownership of a timer with
// the caller until the timer is done.
std::shared_ptr<Timer> Timer::Register(eng::Engine& engine, double duration, Action onComplete,
                                       Action onTick, bool isLooped, bool useRealTime,
                                       double interval) {
  auto timer = std::make_shared<Timer>();
  timer->duration_ = duration;
  timer->onComplete_ = std::move(onComplete);
  timer->onTick_ = std::move(onTick);
  timer->looped_ = isLooped;
  timer->realTime_ = useRealTime;
  timer->interval_ = interval;
  timer->counter_ = interval;
  TimerManager::GetInstance(engine).RegisterTimer(timer);
  return timer;
}

void Timer::Update(double scaled, double unscaled) {
  if (isDone()) return;
  const double dt = realTime_ ? unscaled : scaled;
  // Tested before subtracting, so a tick comes on the update after the interval runs out: with
  // interval 1 and steps of 0.5, the third update ticks.
  if (counter_ <= 0) {
    counter_ = interval_;
    if (onTick_) onTick_();
    // The tick itself may have ended the timer, in which case it must not go on to complete.
    if (isDone()) return;
  }
  counter_ -= dt;
  elapsed_ += dt;
  // Looped timers skip this, so passing the duration does not end them.
  if (!looped_ && elapsed_ >= duration_) {
    completed_ = true;
    if (onComplete_) onComplete_();
  }
}

TimerManager& TimerManager::GetInstance(eng::Engine& engine) {
  if (auto* found = engine.find_component<TimerManager>(true)) return *found;
  eng::SceneObject& object = engine.create_object(kObjectName);
  engine.keep_across_loads(object);
  return object.add_component<TimerManager>();
}

void TimerManager::update() {
  // New timers wait in `added_` until here, so one registered during a tick first runs on the next
  // update.
  for (auto& timer : added_) timers_.push_back(std::move(timer));
  added_.clear();
  const double scaled = engine().time().delta_time();
  const double unscaled = engine().time().unscaled_delta_time();
  // A tick may register or cancel timers: walk a snapshot.
  std::vector<std::shared_ptr<Timer>> running = timers_;
  for (auto& timer : running) timer->Update(scaled, unscaled);
  std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->isDone(); });
}

}  // namespace game
