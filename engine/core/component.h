// Components live on scene objects. `Component` is the base of engine widgets and scripts;
// `Behaviour` adds routines and is the base of game scripts.
//
// Lifecycle (driven by the engine, see engine.h for the frame order):
//   awake      inside add-component when the object is effectively active, else at its first
//              activation; injected fields are filled before it
//   on_enable  / on_disable on activity or `enabled` changes
//   start      once, at the start of the first frame in which it is active and enabled
//              (a component added in frame k starts in frame k+1)
//   update, late_update, on_gui  every frame while active and enabled, after start
//   on_destroy when destroyed (only if it woke)
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/routine_scheduler.h"

namespace eng {

class ClassInfo;
class Log;
class SceneObject;

class Component : public Object {
 public:
  using Super = Object;
  static constexpr std::string_view kClassName = "Component";
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Ref<SceneObject> object_ref() const;
  const ClassInfo& class_info() const { return *class_info_; }
  const std::string& class_name() const;
  // True when this component's class is `name` or derives from it.
  bool is_a(std::string_view class_name) const;

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // Object effectively active and component enabled.
  bool is_active_and_enabled() const;
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

  Log& log() const;
  template <typename T>
  T* get_component() const;

 protected:
  Component() = default;

  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_gui() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool paused) { (void)paused; }
  virtual void on_application_focus(bool focused) { (void)focused; }
  virtual void on_application_quit() {}

 private:
  friend class Engine;
  friend class SceneObject;
  SceneObject* object_ = nullptr;
  const ClassInfo* class_info_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_notified_ = false;  // on_enable ran and on_disable has not
  bool started_ = false;
  bool start_queued_ = false;
  size_t live_index_ = kNotLive;  // slot in the engine's per-frame list
  static constexpr size_t kNotLive = static_cast<size_t>(-1);
};

class Behaviour : public Component {
 public:
  using Super = Component;
  static constexpr std::string_view kClassName = "Behaviour";

  // Runs the first segment now. Returns a null id (with a warning) when the object is inactive.
  RoutineId start_routine(Routine routine, std::string name = {});
  // Ends every routine of that name on this behaviour.
  void stop_routine(std::string_view name);
  void stop_routine(RoutineId id);
  void stop_all_routines();
  bool routine_running(RoutineId id) const;

 protected:
  Behaviour() = default;
};

}  // namespace eng

// Scene objects complete the component API (get_component).
#include "engine/core/scene_object.h"
