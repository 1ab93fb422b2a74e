// Tween manager: one per engine, made on first use. It owns every running tween, keyed by its
// target, and advances them once per frame in the tween phase (after routines, before the
// after-update steps). Each tween names its clock: scaled time (frozen at time scale 0) or real
// time.
//
//   auto& tweens = engine.service<eng::TweenManager>();
//   tweens.local_move(panel, {0, -397}, 0.1).ease(eng::ease::linear).on_complete([&] { ... });
//   tweens.delayed_call(0.2, [&] { ... }, eng::TweenClock::kReal);
//   tweens.kill(panel);
//
// Timing: a tween made before the tween phase of a frame takes its first step in that phase;
// one made during the phase (in a completion) starts in the next frame. Start values are read
// when a tween starts, after its delay. A tween of duration 0 ("at once") lands and completes at
// its first step. The default easing is out_quad. A tween whose target is destroyed ends silently.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_steps.h"

namespace eng {

class CanvasGroup;
class Graphic;
class SceneObject;
class TweenManager;

enum class TweenClock { kScaled, kReal };

// Refers to a tween by id; setters apply to the running tween and do nothing once it has ended.
// Must not outlive its engine.
class TweenHandle {
 public:
  TweenHandle() = default;

  TweenHandle& ease(EaseFn fn);
  TweenHandle& delay(double seconds);
  TweenHandle& on_complete(std::function<void()> fn);
  TweenHandle& clock(TweenClock clock);
  // Runs the tween `count` times from its start (-1: without end); the delay comes only first.
  TweenHandle& loops(int count);
  // Keys the tween by `target` for kill (sequences and delayed calls have no target otherwise).
  TweenHandle& target(Object& target);
  bool active() const;
  void kill(bool complete = false);
  int id() const { return id_; }

 protected:
  friend class TweenManager;
  TweenHandle(TweenManager* manager, int id) : manager_(manager), id_(id) {}
  TweenManager* manager_ = nullptr;
  int id_ = 0;
};

// A sequence of tweens, intervals and callbacks, run one after another.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  // Takes the tween out of the manager's running set and runs it in its turn.
  SequenceHandle& append(TweenHandle tween);
  SequenceHandle& append_interval(double seconds);
  SequenceHandle& append_callback(std::function<void()> fn);

 private:
  friend class TweenManager;
  SequenceHandle(TweenManager* manager, int id) : TweenHandle(manager, id) {}
};

class TweenManager : public EngineService {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  // Local position of the pivot (x and y, or one of them), anchored position, local rotation
  // about z (the shorter way round), local scale.
  TweenHandle local_move(SceneObject& object, Vec2 to, double duration);
  TweenHandle local_move_x(SceneObject& object, float x, double duration);
  TweenHandle local_move_y(SceneObject& object, float y, double duration);
  TweenHandle anchored_move(SceneObject& object, Vec2 to, double duration);
  TweenHandle anchored_move_x(SceneObject& object, float x, double duration);
  TweenHandle anchored_move_y(SceneObject& object, float y, double duration);
  TweenHandle local_rotate(SceneObject& object, float degrees, double duration);
  TweenHandle scale(SceneObject& object, Vec2 to, double duration);
  // Alpha of an image or text (colour kept), or of a canvas group.
  TweenHandle fade(Graphic& graphic, float alpha, double duration);
  TweenHandle fade(CanvasGroup& group, float alpha, double duration);
  // Any float read by `get` when the tween starts and written by `set`, keyed by `target`.
  TweenHandle value(Object& target, std::function<float()> get, std::function<void(float)> set,
                    float to, double duration);
  // Calls `fn` after `seconds` of the given clock.
  TweenHandle delayed_call(double seconds, std::function<void()> fn,
                           TweenClock clock = TweenClock::kScaled);
  SequenceHandle sequence();

  // Ends every tween keyed by `target`; with `complete`, each first jumps to its end and runs its
  // completion. Returns how many ended.
  int kill(const Object& target, bool complete = false);
  void kill_all();
  bool is_tweening(const Object& target) const;
  size_t running_count() const;

 private:
  friend class TweenHandle;
  friend class SequenceHandle;

  struct Record {
    int id = 0;
    Ref<Object> target;
    bool has_target = false;
    TweenClock clock = TweenClock::kScaled;
    std::unique_ptr<TweenStep> step;
    bool ended = false;
  };

  TweenHandle add(Object* target, std::unique_ptr<TweenStep> step);
  TweenHandle add_property(Object& target, double duration, std::function<void()> start,
                           std::function<void(float)> apply);
  Record* find(int id) const;
  void update();

  Engine& engine_;
  int hook_ = 0;
  int next_id_ = 1;
  int advancing_id_ = 0;
  std::vector<std::unique_ptr<Record>> records_;
};

}  // namespace eng
