// Component and behaviour.
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/reflect/class_info.h"

namespace eng {

// Ties a component to its object and engine, and passes the routine calls of behaviours to the
// engine's scheduler. set_enabled stores the flag first, then has the engine wake the component or
// notify it of the change. start_routine refuses to run on an inactive object.
Component::~Component() {
  // However it is freed, a component leaves the per-frame list before its memory goes.
  if (live_index_ != kNotLive) engine().forget_component(*this);
}

Ref<SceneObject> Component::object_ref() const { return Ref<SceneObject>(object_); }

const std::string& Component::class_name() const { return class_info_->name(); }

bool Component::is_a(std::string_view class_name) const { return class_info_->is_a(class_name); }

bool Component::is_active_and_enabled() const {
  // A component without an object counts as inactive.
  return enabled_ && object_ && object_->active_in_hierarchy();
}

Log& Component::log() const { return engine().log(); }

void Component::set_enabled(bool enabled) {
  // Setting the same value again sends no second notice.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so enabled() is right even though no callback goes out now.
  if (!object_ || !object_->active_in_hierarchy() || engine().building()) return;
  if (enabled) {
    // A component that has not woken goes through wake, so that a plain enable notice does not
    // skip its awake.
    if (!awoken_) {
      engine().wake(*this);
    } else {
      engine().notify_enable(*this);
    }
  } else {
    engine().notify_disable(*this);
  }
}

RoutineId Behaviour::start_routine(Routine routine, std::string name) {
  if (!object().active_in_hierarchy()) {
    log().warning("routine " + name + " not started: object " + object().name() + " is inactive");
    // The routine is dropped without running its first segment.
    return {};
  }
  return engine().routines().start(*this, std::move(routine), std::move(name));
}

void Behaviour::stop_routine(std::string_view name) { engine().routines().stop_named(*this, name); }

void Behaviour::stop_routine(RoutineId id) { engine().routines().stop(id); }

void Behaviour::stop_all_routines() { engine().routines().stop_all(*this); }

bool Behaviour::routine_running(RoutineId id) const { return engine().routines().running(id); }

}  // namespace eng
