// Tween manager.
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_math.h"

namespace eng {

// ---- handles ---------------------------------------------------------------------------------

TweenHandle& TweenHandle::ease(EaseFn fn) {
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) {
    // Only property tweens have an easing; on an interval or a sequence the cast gives null and
    // the call changes nothing.
    if (auto* p = dynamic_cast<PropertyTween*>(r->step.get())) p->ease = fn;
  }
  return *this;
}

TweenHandle& TweenHandle::delay(double seconds) {
  // The step compares its waited time with this value on each advance, so raising the delay of a
  // tween already in motion pauses it until the difference has passed.
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->step->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> fn) {
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->step->on_complete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::clock(TweenClock clock) {
  // The clock belongs to the record, not the step: a tween appended to a sequence loses its own
  // clock and runs on the sequence's.
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->clock = clock;
  return *this;
}

TweenHandle& TweenHandle::loops(int count) {
  // A count of 0 still runs the tween once, because the step compares the count only after a run
  // has ended.
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) r->step->loops = count;
  return *this;
}

TweenHandle& TweenHandle::target(Object& target) {
  if (auto* r = manager_ ? manager_->find(id_) : nullptr) {
    r->target = Ref<Object>(&target);
    // Kept apart from the reference so that update() can tell a tween that never had a target from
    // one whose target is gone.
    r->has_target = true;
  }
  return *this;
}

bool TweenHandle::active() const {
  // Still true inside a completion that update() triggers, as the record is marked ended only
  // after the step returns; false inside one that kill() triggers.
  return manager_ && manager_->find(id_) != nullptr;
}

void TweenHandle::kill(bool complete) {
  auto* r = manager_ ? manager_->find(id_) : nullptr;
  if (!r) return;
  // Marked before the completion runs, so that code called from it no longer finds this tween. The
  // record itself stays in the list until update() sweeps it.
  r->ended = true;
  if (complete) r->step->finish_now(manager_->engine_.log());
}

SequenceHandle& SequenceHandle::append(TweenHandle tween) {
  auto* seq = manager_ ? manager_->find(id_) : nullptr;
  auto* taken = manager_ ? manager_->find(tween.id()) : nullptr;
  if (!seq || !taken || taken == seq) return *this;
  // The completion of a tween runs while update() is still inside that tween's step, so its step
  // must not change owner at that moment.
  if (tween.id() == manager_->advancing_id_) {
    manager_->engine_.log().error("tween: a running tween cannot join a sequence");
    return *this;
  }
  // The cast holds because sequence() is what hands out sequence handles with an id, and it gives
  // their records a SequenceStep. Only the step moves over; the target and clock of the appended
  // tween stay behind.
  static_cast<SequenceStep&>(*seq->step).append(std::move(taken->step));
  // The record has no step from here on. The ended flag keeps update() and kill() from touching
  // the null pointer until the sweep removes it.
  taken->ended = true;
  taken->id = 0;  // the handle no longer reaches it
  return *this;
}

SequenceHandle& SequenceHandle::append_interval(double seconds) {
  if (auto* seq = manager_ ? manager_->find(id_) : nullptr) {
    static_cast<SequenceStep&>(*seq->step).append(std::make_unique<IntervalStep>(seconds));
  }
  return *this;
}

SequenceHandle& SequenceHandle::append_callback(std::function<void()> fn) {
  if (auto* seq = manager_ ? manager_->find(id_) : nullptr) {
    // A callback is an interval of length 0: it completes on its first advance and passes the
    // whole frame time on to the next step.
    auto step = std::make_unique<IntervalStep>(0);
    step->on_complete = std::move(fn);
    static_cast<SequenceStep&>(*seq->step).append(std::move(step));
  }
  return *this;
}

// ---- manager ---------------------------------------------------------------------------------

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  hook_ = engine.add_frame_hook(FramePhase::kTweens, [this] { update(); });
}

TweenManager::~TweenManager() {
  engine_.remove_frame_hook(hook_);
}

TweenManager::Record* TweenManager::find(int id) const {
  // Ids count up from 1, so 0 stands for an empty handle or a record taken into a sequence. Ended
  // records may still be in the list and count as absent.
  if (id == 0) return nullptr;
  for (auto& r : records_) {
    if (r->id == id && !r->ended) return r.get();
  }
  return nullptr;
}

TweenHandle TweenManager::add(Object* target, std::unique_ptr<TweenStep> step) {
  // Records are held by pointer so their addresses survive growth of the list: update() and kill()
  // keep a Record* while callbacks may add tweens.
  auto record = std::make_unique<Record>();
  record->id = next_id_++;
  if (target) {
    record->target = Ref<Object>(target);
    record->has_target = true;
  }
  record->step = std::move(step);
  records_.push_back(std::move(record));
  return TweenHandle(this, records_.back()->id);
}

TweenHandle TweenManager::add_property(Object& target, double duration, std::function<void()> start,
                                       std::function<void(float)> apply) {
  return add(&target,
             std::make_unique<PropertyTween>(duration, std::move(start), std::move(apply)));
}

namespace {
// Lands exactly on `b` at the end, whatever the rounding on the way.
float mix(float a, float b, float t) {
  return t == 1 ? b : a + (b - a) * t;
}
Vec2 mix(Vec2 a, Vec2 b, float t) {
  return {mix(a.x, b.x, t), mix(a.y, b.y, t)};
}

// A Vec2 read from the object at the start and moved towards `to`; `mask` picks the axes.
template <typename Get, typename Set>
std::pair<std::function<void()>, std::function<void(float)>> vec2_tween(SceneObject& object,
                                                                        Vec2 to, bool move_x,
                                                                        bool move_y, Get get,
                                                                        Set set) {
  Ref<SceneObject> ref(object);
  // Shared because start and apply are copied into separate function objects, yet apply must see
  // the value that start stored.
  auto from = std::make_shared<Vec2>();
  auto start = [ref, from, get] {
    if (auto* o = ref.get()) *from = get(*o);
  };
  auto apply = [ref, from, to, move_x, move_y, get, set](float t) {
    // Inside a sequence the record no longer carries this object as its target, so this check is
    // what stops writes to a destroyed object there.
    SceneObject* o = ref.get();
    if (!o) return;
    // The axis that is masked out is written back with its current value, so an x tween and a y
    // tween can run on one object at the same time.
    Vec2 now = get(*o);
    Vec2 value = mix(*from, to, t);
    set(*o, Vec2{move_x ? value.x : now.x, move_y ? value.y : now.y});
  };
  return {start, apply};
}

Vec2 get_local(const SceneObject& o) {
  return local_position(o);
}
void set_local(SceneObject& o, Vec2 v) {
  set_local_position(o, v);
}
Vec2 get_anchored(const SceneObject& o) {
  return o.rect().anchored_position;
}
void set_anchored(SceneObject& o, Vec2 v) {
  o.rect().anchored_position = v;
}
Vec2 get_scale(const SceneObject& o) {
  return o.rect().scale;
}
void set_scale(SceneObject& o, Vec2 v) {
  o.rect().scale = v;
}
}  // namespace

TweenHandle TweenManager::local_move(SceneObject& object, Vec2 to, double duration) {
  auto [start, apply] = vec2_tween(object, to, true, true, get_local, set_local);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::local_move_x(SceneObject& object, float x, double duration) {
  // The 0 for y is a filler that the mask discards.
  auto [start, apply] = vec2_tween(object, {x, 0}, true, false, get_local, set_local);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::local_move_y(SceneObject& object, float y, double duration) {
  auto [start, apply] = vec2_tween(object, {0, y}, false, true, get_local, set_local);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::anchored_move(SceneObject& object, Vec2 to, double duration) {
  auto [start, apply] = vec2_tween(object, to, true, true, get_anchored, set_anchored);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::anchored_move_x(SceneObject& object, float x, double duration) {
  auto [start, apply] = vec2_tween(object, {x, 0}, true, false, get_anchored, set_anchored);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::anchored_move_y(SceneObject& object, float y, double duration) {
  auto [start, apply] = vec2_tween(object, {0, y}, false, true, get_anchored, set_anchored);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::scale(SceneObject& object, Vec2 to, double duration) {
  auto [start, apply] = vec2_tween(object, to, true, true, get_scale, set_scale);
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::local_rotate(SceneObject& object, float degrees, double duration) {
  Ref<SceneObject> ref(object);
  auto from = std::make_shared<float>();
  auto turn = std::make_shared<float>();
  auto start = [ref, from, turn, degrees] {
    SceneObject* o = ref.get();
    if (!o) return;
    *from = o->rect().rotation;
    // The shorter way round: the difference folded into (-180, 180].
    float d = std::fmod(degrees - *from, 360.0f);
    // Turning from 350 to 10 gives d = -340, which becomes 20: the object turns forward through
    // 360 instead of back. A half turn comes out as +180 whichever sign it had.
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    *turn = d;
  };
  auto apply = [ref, from, turn, degrees](float t) {
    // The end writes the requested angle itself, so the example above finishes at 10 rather than
    // 370.
    if (SceneObject* o = ref.get()) o->rect().rotation = t >= 1 ? degrees : *from + *turn * t;
  };
  return add_property(object, duration, start, apply);
}

TweenHandle TweenManager::fade(Graphic& graphic, float alpha, double duration) {
  Ref<Graphic> ref(graphic);
  return value(
      graphic, [ref] { return ref ? ref->alpha() : 0.0f; },
      [ref](float a) {
        if (auto* g = ref.get()) g->set_alpha(a);
      },
      alpha, duration);
}

TweenHandle TweenManager::fade(CanvasGroup& group, float alpha, double duration) {
  Ref<CanvasGroup> ref(group);
  return value(
      group, [ref] { return ref ? ref->alpha : 0.0f; },
      [ref](float a) {
        if (auto* g = ref.get()) g->alpha = a;
      },
      alpha, duration);
}

// The getter runs once, at the start after any delay; loops reuse that value. The target is only a
// key that ends the tween when destroyed, and a sequence drops it, so get and set must cope with a
// missing object themselves.
TweenHandle TweenManager::value(Object& target, std::function<float()> get,
                                std::function<void(float)> set, float to, double duration) {
  auto from = std::make_shared<float>();
  auto start = [get, from] { *from = get(); };
  auto apply = [set, from, to](float t) { set(mix(*from, to, t)); };
  return add_property(target, duration, start, apply);
}

TweenHandle TweenManager::delayed_call(double seconds, std::function<void()> fn, TweenClock clock) {
  auto step = std::make_unique<IntervalStep>(seconds);
  step->on_complete = std::move(fn);
  // Without a target, no kill by object and no destroyed object ends this call; it needs its
  // handle, kill_all() or a target set on the handle.
  return add(nullptr, std::move(step)).clock(clock);
}

SequenceHandle TweenManager::sequence() {
  // Steps must be appended before the sequence is first advanced: an empty one finishes on that
  // advance, and its handle then reaches nothing.
  TweenHandle h = add(nullptr, std::make_unique<SequenceStep>());
  return SequenceHandle(this, h.id());
}

int TweenManager::kill(const Object& target, bool complete) {
  int ended = 0;
  // Completions may start or end other tweens: walk by index over the records present now.
  size_t count = records_.size();
  for (size_t i = 0; i < count; ++i) {
    Record* r = records_[i].get();
    // Tweens moved into a sequence are not matched here by their former target, only by the one
    // set on the sequence.
    if (r->ended || !r->has_target || r->target.get_object() != &target) continue;
    // Set before the completion, so a nested kill of the same target skips this record and neither
    // counts nor finishes it twice.
    r->ended = true;
    ++ended;
    if (complete) r->step->finish_now(engine_.log());
  }
  return ended;
}

void TweenManager::kill_all() {
  // No completion runs. The records are only flagged because this may be called from a callback
  // during update(), which still walks the list.
  for (auto& r : records_) r->ended = true;
}

bool TweenManager::is_tweening(const Object& target) const {
  return std::any_of(records_.begin(), records_.end(), [&](auto& r) {
    return !r->ended && r->has_target && r->target.get_object() == &target;
  });
}

size_t TweenManager::running_count() const {
  return static_cast<size_t>(
      std::count_if(records_.begin(), records_.end(), [](auto& r) { return !r->ended; }));
}

void TweenManager::update() {
  const Time& time = engine_.time();
  size_t count = records_.size();  // tweens made during this pass start next frame
  // Walks by index because a completion may append to the list and invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    Record* r = records_[i].get();
    if (r->ended) continue;
    // Checked before the step advances, so a destroyed target ends the tween without another write
    // or its completion.
    if (r->has_target && !r->target) {
      r->ended = true;
      continue;
    }
    double dt = r->clock == TweenClock::kReal ? time.unscaled_delta_time() : time.delta_time();
    advancing_id_ = r->id;
    // Any result from 0 up means finished. The time left over is dropped here; only loops and
    // sequences make use of it.
    if (r->step->advance(dt, engine_.log()) >= 0) r->ended = true;
    advancing_id_ = 0;
  }
  // The one place where records are removed. Doing it after the walk keeps indices and Record
  // pointers valid through nested kills.
  std::erase_if(records_, [](auto& r) { return r->ended; });
}

}  // namespace eng
