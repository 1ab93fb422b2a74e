// One engine instance: its object tree and handle table, class registry, clock, routines,
// main-thread queue, scenes, injection containers and services. No global state: several
// instances can run in one process.
//
// One frame (`step`), in this order:
//   1. pending scene load, then its loaded notice
//   2. application notices (pause / focus / quit), then input hooks
//   3. first-frame steps (start) of components queued before this phase began
//   4. per-frame steps (update)
//   5. routines
//   6. tweens (hooks)
//   7. after-update steps (late_update)
//   8. main-thread queue
//   9. GUI pass (on_gui), then drawing hooks
//  10. end-of-frame routines and hooks
//  11. deferred destruction
// The per-frame steps walk a flat list of live components (no tree walk, no allocation).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/injector.h"
#include "engine/core/log.h"
#include "engine/core/main_queue.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Component;
class SceneObject;

enum class FramePhase {
  kSceneLoad,
  kNoticesAndInput,
  kStart,
  kUpdate,
  kRoutines,
  kTweens,
  kLateUpdate,
  kMainQueue,
  kDraw,
  kEndOfFrame,
  kDestroy,
  kIdle,  // between frames
};

// Base of engine services (tweens, input, audio, bundles, ...), one per engine, made on first use.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// Where scenes come from: the scene loader installs one.
struct SceneSource {
  std::function<bool(const std::string& name)> exists;
  // Builds the scene's objects; the engine has opened a build scope around it.
  std::function<void(Engine& engine, const std::string& name)> build;
};

class Engine {
 public:
  static constexpr int kPersistentScene = 0;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  HandleTable& handles() { return handles_; }
  Log& log() { return log_; }
  const Log& log() const { return log_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  WallClock& clock() { return clock_; }
  MainThreadQueue& main_queue() { return main_queue_; }
  RoutineScheduler& routines() { return routines_; }
  ClassRegistry& registry() { return registry_; }

  template <typename S>
  S& service();
  template <typename S>
  S* find_service() const;

  // ---- frames
  void step(double dt = kDefaultFrameTime);
  void step_frames(int frames, double dt = kDefaultFrameTime);
  // Steps frames of `dt` until at least `seconds` of unscaled time have passed.
  void advance(double seconds, double dt = kDefaultFrameTime);
  FramePhase phase() const { return phase_; }
  // Runs after the engine's own work of that phase, every frame, in the order added. A hook
  // added during a phase first runs at that phase's next turn; a removed hook never runs again
  // (a hook may remove itself).
  int add_frame_hook(FramePhase phase, std::function<void()> hook);
  void remove_frame_hook(int token);

  // ---- application notices, delivered at the notice phase of the next frame
  void enter_background();  // pause(true), then focus(false)
  void enter_foreground();  // focus(true), then pause(false)
  void post_pause(bool paused);
  void post_focus(bool focused);
  // Delivers the quit notice at the next frame; then `quit_requested()` ends the frame loop.
  void quit();
  bool quit_requested() const { return quit_delivered_; }

  // ---- objects
  // A root of the active scene when `parent` is null.
  SceneObject& create_object(std::string name, SceneObject* parent = nullptr);
  void destroy(SceneObject& object);
  void destroy(Component& component);
  // Marks the object's root to survive scene loads.
  void keep_across_loads(SceneObject& object);
  template <typename T>
  std::unique_ptr<T> create_component();
  std::unique_ptr<Component> create_component(std::string_view class_name);

  // ---- lookups over the loaded scenes and the persistent objects (active ones unless asked)
  // A name finds the first object of that name, depth first over the roots; a path "a/b/c"
  // (or "/a/b/c") starts at a root named "a".
  SceneObject* find(std::string_view name_or_path, bool include_inactive = false) const;
  template <typename T>
  T* find_component(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> find_components(bool include_inactive = false) const;
  std::vector<Component*> find_components(std::string_view class_name,
                                          bool include_inactive = false) const;
  std::vector<SceneObject*> roots() const;
  std::vector<SceneObject*> roots_of(int scene_id) const;

  // ---- scenes
  void set_scene_source(SceneSource source) { scene_source_ = std::move(source); }
  // Applied at the start of the next frame; a name with no scene logs an error and does nothing.
  void load_scene(std::string name);
  bool scene_load_pending() const { return pending_scene_.has_value(); }
  const std::string& active_scene_name() const { return active_scene_name_; }
  int active_scene_id() const { return active_scene_id_; }
  Event<const std::string&> scene_loaded;
  Injector& injector(int scene_id) { return injectors_[scene_id]; }
  Injector& active_injector() { return injectors_[active_scene_id_]; }

  // Objects and components made inside a build scope wake only when the outermost scope ends,
  // after installers (when asked) and injection. Scene loads and prefab clones use it.
  void begin_build();
  void end_build(bool run_installers = false);
  bool building() const { return build_depth_ > 0; }

  int next_instance_id() { return ++last_instance_id_; }

 private:
  friend class SceneObject;
  friend class Component;

  void adopt(Object& object);
  void on_component_added(Component& component);
  void wake(Component& component);
  void notify_enable(Component& component);
  void notify_disable(Component& component);
  void activation_changed(SceneObject& object, bool active);
  void compact_live_components();
  void queue_start(Component& component);
  void inject(Component& component);
  std::vector<std::unique_ptr<SceneObject>>& container_of(SceneObject& object);
  std::unique_ptr<SceneObject> take_from_container(SceneObject& object);

  void apply_scene_load();
  void deliver_notices();
  void run_starts();
  void run_updates(void (Component::*step)(), const char* step_name);
  void run_hooks(FramePhase phase);
  void flush_destruction();
  void destroy_now(SceneObject& object);
  void destroy_component_now(Component& component);
  void forget_component(Component& component);

  // Declared first so it is destroyed last: objects release their handles on destruction.
  HandleTable handles_;
  Log log_;
  Time time_;
  WallClock clock_;
  MainThreadQueue main_queue_;
  ClassRegistry registry_;
  RoutineScheduler routines_{time_, log_};
  std::unordered_map<int, Injector> injectors_;

  std::vector<std::unique_ptr<SceneObject>> roots_;
  // Every attached component in attach order; a freed one leaves a null slot (its index lives
  // in the component), compacted after deferred destruction.
  std::vector<Component*> live_components_;
  bool live_has_holes_ = false;
  std::vector<Ref<Component>> start_queue_;
  std::vector<Ref<Component>> start_batch_;  // reused buffer of the start phase
  std::vector<Ref<Object>> destroy_queue_;
  std::vector<Ref<Object>> destroy_batch_;  // reused buffer of the destruction flush
  std::vector<Ref<Component>> built_components_;

  struct Notice {
    enum Kind { kPause, kFocus, kQuit } kind;
    bool value;
  };
  std::vector<Notice> notices_;
  bool quit_delivered_ = false;

  struct Hook {
    int token;
    FramePhase phase;
    std::function<void()> fn;
    bool removed = false;
  };
  // Boxed so a hook that adds hooks does not move the one running.
  std::vector<std::unique_ptr<Hook>> hooks_;
  int hooks_running_ = 0;
  int next_hook_token_ = 1;

  SceneSource scene_source_;
  std::optional<std::string> pending_scene_;
  std::string active_scene_name_;
  int active_scene_id_ = 1;
  int build_depth_ = 0;
  int last_instance_id_ = 0;
  FramePhase phase_ = FramePhase::kIdle;

  std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
};

template <typename S>
S& Engine::service() {
  if (S* found = find_service<S>()) return *found;
  auto made = std::make_unique<S>(*this);
  S* raw = made.get();
  services_.emplace_back(std::type_index(typeid(S)), std::move(made));
  return *raw;
}

template <typename S>
S* Engine::find_service() const {
  for (auto& [type, service] : services_) {
    if (type == std::type_index(typeid(S))) return static_cast<S*>(service.get());
  }
  return nullptr;
}

template <typename T>
std::unique_ptr<T> Engine::create_component() {
  const ClassInfo& info = registry_.add<T>();
  std::unique_ptr<T> component(new T());
  adopt(*component);
  static_cast<Component&>(*component).class_info_ = &info;
  return component;
}

template <typename T>
T* Engine::find_component(bool include_inactive) const {
  for (auto& root : roots_) {
    if (auto* found = root->template get_component_in_children<T>(include_inactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::find_components(bool include_inactive) const {
  std::vector<T*> out;
  for (auto& root : roots_) {
    for (auto* c : root->template get_components_in_children<T>(include_inactive)) out.push_back(c);
  }
  return out;
}

template <typename T>
T& SceneObject::add_component() {
  return static_cast<T&>(attach(engine().create_component<T>()));
}

}  // namespace eng
