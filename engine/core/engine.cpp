// Engine instance: frame loop, lifecycle delivery, scenes, lookups and deferred destruction.
#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/guard.h"
#include "engine/core/installer.h"
#include "engine/ui/register_ui.h"

namespace eng {

Engine::Engine() {
  // Subscripting creates the empty containers for the persistent scene, 0, and for the first
  // active scene, 1.
  injectors_[kPersistentScene];
  injectors_[active_scene_id_];
  register_ui_classes(registry_);  // scene files name the engine's widgets
}

Engine::~Engine() {
  // Routine frames and services may use the tree: they go first, while it is whole. The tree
  // is taken out of the engine before it is freed, so destructors see no half-freed roots.
  phase_ = FramePhase::kDestroy;
  // Services then go newest first. One whose constructor asked for another was listed after it, so
  // it is destroyed while the other still exists.
  routines_.clear();
  while (!services_.empty()) services_.pop_back();
  auto doomed = std::move(roots_);
  roots_.clear();
  doomed.clear();
  live_components_.clear();
}

// ---- frames ---------------------------------------------------------------------------------

// The frame function: its phases, in order, are the ones listed at the top of engine.h. Each
// phase runs the engine's own work, then the hooks of that phase.
void Engine::step(double dt) {
  time_.begin_frame(dt);
  clock_.on_frame(dt);

  phase_ = FramePhase::kSceneLoad;
  apply_scene_load();
  run_hooks(FramePhase::kSceneLoad);

  phase_ = FramePhase::kNoticesAndInput;
  deliver_notices();
  run_hooks(FramePhase::kNoticesAndInput);

  phase_ = FramePhase::kStart;
  run_starts();
  run_hooks(FramePhase::kStart);

  phase_ = FramePhase::kUpdate;
  // Components that have not started are skipped, so one started in the phase above gets its first
  // update in this same frame.
  run_updates(&Component::update, ".update");
  run_hooks(FramePhase::kUpdate);

  phase_ = FramePhase::kRoutines;
  routines_.run_frame();
  run_hooks(FramePhase::kRoutines);

  phase_ = FramePhase::kTweens;
  run_hooks(FramePhase::kTweens);

  phase_ = FramePhase::kLateUpdate;
  run_updates(&Component::late_update, ".late_update");
  run_hooks(FramePhase::kLateUpdate);

  phase_ = FramePhase::kMainQueue;
  main_queue_.drain(log_);
  run_hooks(FramePhase::kMainQueue);

  phase_ = FramePhase::kDraw;
  run_updates(&Component::on_gui, ".on_gui");
  run_hooks(FramePhase::kDraw);

  phase_ = FramePhase::kEndOfFrame;
  routines_.run_end_of_frame();
  run_hooks(FramePhase::kEndOfFrame);

  phase_ = FramePhase::kDestroy;
  // Whatever earlier phases and their hooks destroyed is freed here. A destroy request from a
  // kDestroy hook comes after the flush and waits for the next frame's.
  flush_destruction();
  run_hooks(FramePhase::kDestroy);
  phase_ = FramePhase::kIdle;
}

void Engine::step_frames(int frames, double dt) {
  for (int i = 0; i < frames; ++i) step(dt);
}

void Engine::advance(double seconds, double dt) {
  if (dt <= 0) return;
  // Rounds up to whole frames: 1.1 seconds at 0.25 is 4.4, so 5 frames. The small subtraction
  // keeps a quotient that rounding left a hair above 4 from costing a fifth frame. Zero or
  // negative seconds give no frames.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  step_frames(frames, dt);
}

int Engine::add_frame_hook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back(std::make_unique<Hook>(Hook{next_hook_token_, phase, std::move(hook)}));
  return next_hook_token_++;
}

void Engine::remove_frame_hook(int token) {
  for (auto& h : hooks_) {
    if (h->token == token) h->removed = true;
  }
  // A running hook (maybe the one removed) must stay in memory until the phase is over.
  if (hooks_running_ == 0) std::erase_if(hooks_, [](auto& h) { return h->removed; });
}

void Engine::run_hooks(FramePhase phase) {
  // By index over the hooks present now: hooks added meanwhile wait for the next turn.
  ++hooks_running_;
  size_t count = hooks_.size();
  for (size_t i = 0; i < count; ++i) {
    // Entries are only flagged while hooks run, not erased, so every index below count stays valid
    // even if a hook removes itself or others.
    Hook& h = *hooks_[i];
    if (h.phase == phase && !h.removed) guarded(log_, "frame hook", h.fn);
  }
  // A hook may itself cause another hook pass. Only the outermost pass erases, because an inner
  // one would shift the indexes the outer loop is using.
  if (--hooks_running_ == 0) std::erase_if(hooks_, [](auto& h) { return h->removed; });
}

// ---- application notices --------------------------------------------------------------------

void Engine::enter_background() {
  post_pause(true);
  post_focus(false);
}

void Engine::enter_foreground() {
  post_focus(true);
  post_pause(false);
}

void Engine::post_pause(bool paused) { notices_.push_back({Notice::kPause, paused}); }
void Engine::post_focus(bool focused) { notices_.push_back({Notice::kFocus, focused}); }
void Engine::quit() { notices_.push_back({Notice::kQuit, true}); }

void Engine::deliver_notices() {
  std::vector<Notice> batch;
  // Notices posted by the handlers below land in the emptied list and are delivered next frame, so
  // the batch does not grow while it is walked.
  batch.swap(notices_);
  for (const Notice& notice : batch) {
    size_t count = live_components_.size();
    for (size_t i = 0; i < count; ++i) {
      Component* c = live_components_[i];
      // Null slots are freed components awaiting compaction. The enabled flag is not tested, so a
      // disabled component on an active object still gets notices.
      if (!c || !c->awoken_ || !c->object_->active_in_hierarchy()) continue;
      guarded(log_, [&] { return c->class_name() + " application notice"; }, [&] {
        switch (notice.kind) {
          case Notice::kPause: c->on_application_pause(notice.value); break;
          case Notice::kFocus: c->on_application_focus(notice.value); break;
          case Notice::kQuit: c->on_application_quit(); break;
        }
      });
    }
    // Set after the whole pass, so quit_requested() turns true only once the components have been
    // told.
    if (notice.kind == Notice::kQuit) quit_delivered_ = true;
  }
}

// ---- lifecycle ------------------------------------------------------------------------------

void Engine::adopt(Object& object) {
  // Both create_component forms and create_object call this before handing the object out, so
  // callers receive it with its engine, handle and instance id already set.
  object.engine_ = this;
  object.handle_ = handles_.add(&object);
  object.instance_id_ = next_instance_id();
}

std::unique_ptr<Component> Engine::create_component(std::string_view class_name) {
  const ClassInfo* info = registry_.find(class_name);
  if (!info || !info->creatable()) {
    log_.error("no creatable component class named " + std::string(class_name));
    return nullptr;
  }
  std::unique_ptr<Component> component = info->create();
  adopt(*component);
  // inject reads the class info to find the injected fields, so it must be set before the
  // component is attached.
  component->class_info_ = info;
  return component;
}

void Engine::on_component_added(Component& component) {
  // The component remembers its slot so that forget_component can clear it without a search. With
  // three entries in the list, the new one gets index 3.
  component.live_index_ = live_components_.size();
  live_components_.push_back(&component);
  // Inside a build scope only a Ref is kept, and end_build does the injection and waking once the
  // scope closes.
  if (building()) {
    built_components_.emplace_back(&component);
    return;
  }
  // Injection comes before waking so that awake can already use the injected fields. On an
  // inactive object the component is injected now but wakes later, through activation_changed.
  inject(component);
  if (component.object_->active_in_hierarchy()) wake(component);
}

void Engine::inject(Component& component) {
  if (component.class_info().injected_fields().empty()) return;
  Injector& container = injector(component.object().scene_id());
  Injector::Outcome outcome = container.inject(component);
  // Failed bindings are logged and nothing more: the component still wakes, with those fields not
  // injected.
  for (auto& id : outcome.missing) {
    log_.error("injection: no binding \"" + id + "\" for " + component.class_name() + " on " +
               component.object().path());
  }
  for (auto& id : outcome.mistyped) {
    log_.error("injection: binding \"" + id + "\" does not fit " + component.class_name() +
               " on " + component.object().path());
  }
}

void Engine::wake(Component& component) {
  Ref<Component> alive(component);
  if (!component.awoken_) {
    // Set before the call, so that if awake toggles its object and wake is entered again, awake
    // does not run twice.
    component.awoken_ = true;
    guarded(log_, [&] { return component.class_name() + ".awake"; }, [&] { component.awake(); });
  }
  // awake may have destroyed the component, disabled it or deactivated its object, so all three
  // are checked again. A component that starts out disabled gets awake but no on_enable.
  if (alive && component.enabled_ && component.object_->active_in_hierarchy()) {
    notify_enable(component);
  }
}

void Engine::notify_enable(Component& component) {
  // The flag pairs the callbacks: on_enable is not repeated without an on_disable between, and
  // notify_disable does nothing for a component that was not told it was enabled.
  if (component.enable_notified_) return;
  component.enable_notified_ = true;
  guarded(log_, [&] { return component.class_name() + ".on_enable"; },
          [&] { component.on_enable(); });
  queue_start(component);
}

void Engine::notify_disable(Component& component) {
  if (!component.enable_notified_) return;
  component.enable_notified_ = false;
  guarded(log_, [&] { return component.class_name() + ".on_disable"; },
          [&] { component.on_disable(); });
}

void Engine::queue_start(Component& component) {
  // A component switched off and on again before its start step would otherwise be queued twice.
  // Once started, it is not queued again.
  if (component.started_ || component.start_queued_) return;
  component.start_queued_ = true;
  start_queue_.emplace_back(&component);
}

void Engine::activation_changed(SceneObject& object, bool active) {
  // Nothing has woken yet inside a build scope; end_build looks at the final active state instead.
  if (building()) return;
  std::vector<Ref<Component>> components;
  for (auto& c : object.components_) components.emplace_back(c.get());
  for (auto& ref : components) {
    Component* c = ref.get();
    // An earlier callback in this loop may have freed or moved the component, or flipped the
    // object back. If the first component's awake deactivates the object, the remaining ones are
    // skipped here rather than woken on an inactive object.
    if (!c || c->object_ != &object || object.active_in_hierarchy_ != active) continue;
    if (active) {
      wake(*c);
    } else {
      notify_disable(*c);
      // Deactivating the object stops the routines of its behaviours; notify_disable alone leaves
      // them running.
      if (auto* b = dynamic_cast<Behaviour*>(c)) routines_.stop_all(*b);
    }
  }
}

void Engine::run_starts() {
  // Components queued from here on (by these very start steps) start next frame.
  start_batch_.swap(start_queue_);
  for (auto& ref : start_batch_) {
    Component* c = ref.get();
    if (!c) continue;
    // Cleared before the checks, so a component skipped because it is inactive can be queued again
    // by its next on_enable. Left set, it would block queue_start and the component would never
    // start.
    c->start_queued_ = false;
    if (c->started_ || c->destroy_pending() || !c->is_active_and_enabled()) continue;
    c->started_ = true;
    guarded(log_, [&] { return c->class_name() + ".start"; }, [&] { c->start(); });
  }
  // Must be empty before the next swap, which would otherwise put these entries back into
  // start_queue_. Clearing also keeps the capacity for reuse.
  start_batch_.clear();
}

void Engine::run_updates(void (Component::*step)(), const char* step_name) {
  // Components attached during this pass wait for their start step, next frame.
  size_t count = live_components_.size();
  // Walks by index because a step may attach components and make the vector reallocate, which
  // would invalidate iterators.
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_components_[i];
    if (!c || !c->started_ || c->destroy_pending() || !c->is_active_and_enabled()) continue;
    guarded(log_, [&] { return c->class_name() + step_name; }, [&] { (c->*step)(); });
  }
}

// ---- objects --------------------------------------------------------------------------------

SceneObject& Engine::create_object(std::string name, SceneObject* parent) {
  std::unique_ptr<SceneObject> object(new SceneObject());
  adopt(*object);
  SceneObject& o = *object;
  o.name_ = std::move(name);
  o.parent_ = parent;
  if (parent) {
    // A child takes over its parent's activity but is given no scene id: scene membership is read
    // from roots, and a child is unloaded with its root.
    o.active_in_hierarchy_ = parent->active_in_hierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    o.scene_id_ = active_scene_id_;
    o.active_in_hierarchy_ = true;
    roots_.push_back(std::move(object));
  }
  return o;
}

std::vector<std::unique_ptr<SceneObject>>& Engine::container_of(SceneObject& object) {
  return object.parent_ ? object.parent_->children_ : roots_;
}

std::unique_ptr<SceneObject> Engine::take_from_container(SceneObject& object) {
  auto& siblings = container_of(object);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](auto& p) { return p.get() == &object; });
  // The object must be in the container. It is moved out before the slot is erased, so the sibling
  // list is already consistent when the caller frees it.
  std::unique_ptr<SceneObject> taken = std::move(*it);
  siblings.erase(it);
  return taken;
}

// Marks the whole tree, even when called on a deep child. apply_scene_load unloads only roots
// carrying the active scene id, so id 0 keeps them out.
void Engine::keep_across_loads(SceneObject& object) { object.root().scene_id_ = kPersistentScene; }

void Engine::destroy(SceneObject& object) {
  // Also true for an object inside a subtree already doomed; that ancestor's queue entry covers
  // it.
  if (object.destroy_pending_) return;
  destroy_queue_.emplace_back(&object);
  // The whole subtree is doomed from now on: no more steps or routine resumes this frame.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroy_pending_ = true;
    for (auto& c : o->components_) c->destroy_pending_ = true;
    for (auto& child : o->children_) stack.push_back(child.get());
  }
}

void Engine::destroy(Component& component) {
  if (component.destroy_pending_) return;
  component.destroy_pending_ = true;
  destroy_queue_.emplace_back(&component);
}

void Engine::flush_destruction() {
  // on_destroy callbacks may ask for more destruction: it is carried out in the same flush.
  while (!destroy_queue_.empty()) {
    destroy_batch_.swap(destroy_queue_);
    for (auto& ref : destroy_batch_) {
      // Null if an earlier entry already freed the object, such as a child whose parent went
      // first. Both casts then give null and the entry is skipped.
      Object* o = ref.get();
      if (auto* so = dynamic_cast<SceneObject*>(o)) {
        destroy_now(*so);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        destroy_component_now(*c);
      }
    }
    // Emptied before the next swap; otherwise the old entries would return to destroy_queue_ and
    // the loop would not end.
    destroy_batch_.clear();
  }
  compact_live_components();
}

void Engine::forget_component(Component& component) {
  if (component.live_index_ != Component::kNotLive) {
    // The slot is nulled rather than erased: erasing would shift later components away from their
    // stored indexes and disturb a loop over the list.
    live_components_[component.live_index_] = nullptr;
    component.live_index_ = Component::kNotLive;
    live_has_holes_ = true;
  }
  if (auto* b = dynamic_cast<Behaviour*>(&component)) routines_.end_all(*b);
}

void Engine::compact_live_components() {
  if (!live_has_holes_) return;
  // Closes the gaps in place and keeps attach order. For A, null, C: A stays at 0, C moves to 1
  // and the size becomes 2.
  size_t kept = 0;
  for (Component* c : live_components_) {
    if (!c) continue;
    c->live_index_ = kept;
    live_components_[kept++] = c;
  }
  live_components_.resize(kept);
  live_has_holes_ = false;
}

void Engine::destroy_now(SceneObject& object) {
  Ref<SceneObject> alive(object);
  // Leaving the active tree delivers on_disable to the subtree and ends its routines; the own
  // active flag stays as it was (on_destroy may read it).
  if (object.active_in_hierarchy_) object.refresh_activity(false);
  if (!alive) return;
  // Parents before children, siblings in order.
  std::vector<SceneObject*> order{&object};
  // The list doubles as the queue of a breadth-first walk and grows during the loop, hence the
  // index. A root with children a and b, where a has child c, gives root, a, b, c.
  for (size_t i = 0; i < order.size(); ++i) {
    // Scene unloading comes here without going through destroy(), so the pending marks are set
    // here too.
    order[i]->destroy_pending_ = true;
    for (auto& child : order[i]->children_) order.push_back(child.get());
  }
  std::vector<Ref<Component>> doomed;
  for (SceneObject* o : order) {
    for (auto& c : o->components_) doomed.emplace_back(c.get());
  }
  for (auto& ref : doomed) {
    Component* c = ref.get();
    if (!c) continue;
    c->destroy_pending_ = true;
    // A component that never woke, for instance on an object that was never active, gets no
    // on_destroy.
    if (c->awoken_) {
      guarded(log_, [&] { return c->class_name() + ".on_destroy"; }, [&] { c->on_destroy(); });
    }
  }
  if (!alive) return;
  // A separate pass, so every on_destroy above runs before any of these components leaves the live
  // list or is freed.
  for (auto& ref : doomed) {
    if (Component* c = ref.get()) forget_component(*c);
  }
  take_from_container(object);  // frees the subtree
}

void Engine::destroy_component_now(Component& component) {
  Ref<Component> alive(component);
  // Taken now because the component may be gone after the callbacks, while the last line still
  // needs its owner's list.
  SceneObject& owner = *component.object_;
  notify_disable(component);
  if (alive && component.awoken_) {
    guarded(log_, [&] { return component.class_name() + ".on_destroy"; },
            [&] { component.on_destroy(); });
  }
  if (!alive) return;
  forget_component(component);
  // This frees the component, so the reference must not be used afterwards.
  std::erase_if(owner.components_, [&](auto& c) { return c.get() == &component; });
}

// ---- lookups --------------------------------------------------------------------------------

std::vector<SceneObject*> Engine::roots() const {
  std::vector<SceneObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

std::vector<SceneObject*> Engine::roots_of(int scene_id) const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_) {
    if (r->scene_id_ == scene_id) out.push_back(r.get());
  }
  return out;
}

namespace {
SceneObject* find_by_name(SceneObject& at, std::string_view name, bool include_inactive) {
  // An inactive object ends the search of its whole branch, since nothing below it can be active
  // in the hierarchy.
  if (!include_inactive && !at.active_in_hierarchy()) return nullptr;
  if (at.name() == name) return &at;
  for (auto& child : at.children()) {
    if (auto* found = find_by_name(*child, name, include_inactive)) return found;
  }
  return nullptr;
}

void collect_by_class(SceneObject& at, std::string_view class_name, bool include_inactive,
                      std::vector<Component*>& out) {
  if (!include_inactive && !at.active_in_hierarchy()) return;
  for (auto& c : at.components()) {
    if (c->is_a(class_name)) out.push_back(c.get());
  }
  for (auto& child : at.children()) collect_by_class(*child, class_name, include_inactive, out);
}
}  // namespace

SceneObject* Engine::find(std::string_view name_or_path, bool include_inactive) const {
  // Only one leading slash is dropped, so "/menu" becomes the plain name "menu" and is searched at
  // any depth.
  if (name_or_path.starts_with('/')) name_or_path.remove_prefix(1);
  size_t slash = name_or_path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& r : roots_) {
      if (auto* found = find_by_name(*r, name_or_path, include_inactive)) return found;
    }
    return nullptr;
  }
  // For "a/b/c" the head is "a" and the rest is "b/c", which is resolved below each root named "a"
  // until one gives an acceptable match.
  std::string_view head = name_or_path.substr(0, slash);
  std::string_view rest = name_or_path.substr(slash + 1);
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    SceneObject* found = r->find(rest);
    if (found && (include_inactive || found->active_in_hierarchy())) return found;
  }
  return nullptr;
}

std::vector<Component*> Engine::find_components(std::string_view class_name,
                                                bool include_inactive) const {
  std::vector<Component*> out;
  for (auto& r : roots_) collect_by_class(*r, class_name, include_inactive, out);
  return out;
}

// ---- scenes ---------------------------------------------------------------------------------

void Engine::load_scene(std::string name) { pending_scene_ = std::move(name); }

void Engine::apply_scene_load() {
  if (!pending_scene_) return;
  std::string name = std::move(*pending_scene_);
  // Cleared before any callback runs, so a load_scene call made during this load is kept for the
  // next frame.
  pending_scene_.reset();
  // Checked before anything is torn down, so an unknown name leaves the current scene as it was.
  if (!scene_source_.exists || !scene_source_.exists(name)) {
    log_.error("no scene named \"" + name + "\"");
    return;
  }
  // Held as Refs because destroy_now runs component callbacks, which may change the tree while
  // this list is walked.
  std::vector<Ref<SceneObject>> leaving;
  for (SceneObject* root : roots_of(active_scene_id_)) leaving.emplace_back(root);
  for (auto& root : leaving) {
    if (SceneObject* r = root.get()) destroy_now(*r);
  }
  compact_live_components();
  injectors_.erase(active_scene_id_);
  // Each load gets a fresh id, 1 then 2 and so on. It must change before the build, since
  // create_object stamps new roots with it.
  ++active_scene_id_;
  active_scene_name_ = name;
  injectors_[active_scene_id_];
  begin_build();
  // If the build throws, the error is logged and end_build still runs, so the depth stays balanced
  // and the objects made so far wake.
  guarded(log_, "scene " + name, [&] { scene_source_.build(*this, name); });
  end_build(true);
  scene_loaded.raise_isolated(log_, "scene_loaded handler", name);
}

void Engine::begin_build() { ++build_depth_; }

void Engine::end_build(bool run_installers) {
  // Only the outermost scope goes on, and only its run_installers argument counts: a nested end
  // takes the depth from 2 to 1 and returns.
  if (--build_depth_ > 0) return;
  std::vector<Ref<Component>> built;
  built.swap(built_components_);
  if (run_installers) {
    // Three separate passes: all installers bind before any component is injected, and all are
    // injected before any wakes. Merged into one, a component could miss a binding from an
    // installer built after it.
    for (auto& ref : built) {
      if (auto* installer = dynamic_cast<Installer*>(ref.get())) {
        guarded(log_, [&] { return installer->class_name() + ".install_bindings"; },
                [&] { installer->install_bindings(injector(installer->object().scene_id())); });
      }
    }
  }
  for (auto& ref : built) {
    if (Component* c = ref.get()) inject(*c);
  }
  for (auto& ref : built) {
    Component* c = ref.get();
    // Checked at its turn, because an earlier awake may have freed it or deactivated its object.
    // Components on inactive objects wake when activation_changed reports them active.
    if (c && c->object_->active_in_hierarchy()) wake(*c);
  }
}

}  // namespace eng
