// Scene object tree.
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"

namespace eng {

// Maintains one node of the scene tree and the effective activity cached along it. A change of
// flag or parent ends in refresh_activity, which updates the node, tells the engine, and then
// descends into the children. Moves transfer the owning pointer between containers obtained from
// the engine, so the object's address survives. Engine notices may change the tree while a method
// runs, so the loops that send them hold weak references and check each child again before using
// it.
SceneObject::~SceneObject() = default;

void SceneObject::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  // A root counts as having an active parent, so its own flag alone decides.
  refresh_activity(parent_ ? parent_->active_in_hierarchy_ : true);
}

void SceneObject::refresh_activity(bool parent_active) {
  bool now = parent_active && active_self_;
  // An unchanged result ends the walk, since the subtree depends only on this value. Setting the
  // flag under an inactive parent gives false again and sends no notice.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  engine().activation_changed(*this, now);
  // The copy is needed because a notice may add, move or free children, which would invalidate
  // iteration over children_.
  std::vector<Ref<SceneObject>> kids;
  kids.reserve(children_.size());
  for (auto& c : children_) kids.emplace_back(c.get());
  for (auto& kid : kids) {
    // A callback may have moved or deactivated things meanwhile: re-read the live state.
    if (SceneObject* k = kid.get(); k && k->parent_ == this) k->refresh_activity(active_in_hierarchy_);
  }
}

SceneObject& SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return *o;
}

// Only the root's scene_id_ counts; the field on a lower node may be stale.
int SceneObject::scene_id() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_id_;
}

SceneObject* SceneObject::child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int SceneObject::sibling_index() const {
  if (!parent_) return 0;
  for (size_t i = 0; i < parent_->children_.size(); ++i) {
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

SceneObject* SceneObject::find_child(std::string_view name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

// Consumes one segment per turn: "a/b" looks up "a", then "b". Empty segments stay on the same
// node, so "a//b" equals "a/b" and an empty path gives this object.
SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    at = head.empty() ? at : at->find_child(head);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
  std::string out = name_;
  for (const SceneObject* p = parent_; p; p = p->parent_) out = p->name_ + "/" + out;
  return out;
}

bool SceneObject::is_descendant_of(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

void SceneObject::set_parent(SceneObject* parent) {
  if (parent == this || (parent && parent->is_descendant_of(*this))) {
    throw std::logic_error("cannot move " + path() + " under itself");
  }
  // Read while parent_ still leads to the old root; a move to the roots keeps this scene.
  int scene = scene_id();
  if (parent) scene = parent->scene_id();
  // Taken out before parent_ changes and put back after it, so each lookup sees the matching
  // parent. Meanwhile self is the sole owner.
  std::unique_ptr<SceneObject> self = engine().take_from_container(*this);
  parent_ = parent;
  scene_id_ = scene;
  engine().container_of(*this).push_back(std::move(self));
  refresh_activity(parent ? parent->active_in_hierarchy_ : true);
}

void SceneObject::set_sibling_index(int index) {
  auto& siblings = engine().container_of(*this);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  // The object is already out, so size() is the last valid slot: with 4 siblings, 3 remain and
  // index 9 becomes 3.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

void SceneObject::set_as_last_sibling() {
  set_sibling_index(static_cast<int>(engine().container_of(*this).size()));
}

void SceneObject::set_as_first_sibling() { set_sibling_index(0); }

void SceneObject::detach_children() {
  // Every child leaves first, in order; only then do wake and enable notices run, so a notice
  // cannot add to or reorder the children being detached.
  std::vector<Ref<SceneObject>> moved;
  moved.reserve(children_.size());
  int scene = scene_id();
  for (auto& child : children_) {
    child->parent_ = nullptr;
    // As new roots, the children need the scene id themselves.
    child->scene_id_ = scene;
    moved.emplace_back(child.get());
    engine().roots_.push_back(std::move(child));
  }
  children_.clear();
  for (auto& child : moved) {
    // An earlier child's notice may have freed this one or given it a new parent; both are
    // skipped.
    if (SceneObject* c = child.get(); c && !c->parent_) c->refresh_activity(true);
  }
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner is set and the component stored before the engine hears of it, so wake code can
  // already reach its object. The reference c stays valid if components_ grows, because the vector
  // holds pointers.
  c.object_ = this;
  components_.push_back(std::move(component));
  engine().on_component_added(c);
  return c;
}

Component* SceneObject::add_component(std::string_view class_name) {
  auto made = engine().create_component(class_name);
  if (!made) return nullptr;
  return &attach(std::move(made));
}

Component* SceneObject::get_component(std::string_view class_name) const {
  for (auto& c : components_) {
    if (c->is_a(class_name)) return c.get();
  }
  return nullptr;
}

void SceneObject::destroy() { engine().destroy(*this); }

}  // namespace eng
