// Scene object: a named node of the scene tree with an own active flag, ordered children and an
// ordered list of components. A parent owns its children and an object its components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace eng {

class Component;

class SceneObject : public Object {
 public:
  static constexpr std::string_view kClassName = "SceneObject";
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool active_self() const { return active_self_; }
  // Effective activity: own flag and every ancestor's.
  bool active_in_hierarchy() const { return active_in_hierarchy_; }
  // Runs awake / enable / disable notices of the subtree whose effective activity changes.
  void set_active(bool active);

  SceneObject* parent() const { return parent_; }
  SceneObject& root();
  size_t child_count() const { return children_.size(); }
  SceneObject* child(size_t index) const;
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  int sibling_index() const;
  // First child of that name, inactive ones included; "a/b/c" walks down by name.
  SceneObject* find(std::string_view path) const;
  SceneObject* find_child(std::string_view name) const;
  // Full path from the root, "root/a/b".
  std::string path() const;
  bool is_descendant_of(const SceneObject& ancestor) const;

  // Moves under `parent` (null: to the scene's roots), last among its siblings, keeping identity
  // and references. Moving into an active holder wakes the subtree inside this call.
  void set_parent(SceneObject* parent);
  void set_as_last_sibling();
  void set_as_first_sibling();
  void set_sibling_index(int index);
  // Moves every child to the scene's roots at once, keeping their order (they become the last
  // roots); children of an inactive object wake if they are active themselves.
  void detach_children();

  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Adds and (when the object is effectively active) wakes the component inside this call.
  template <typename T>
  T& add_component();
  Component* add_component(std::string_view class_name);
  // First component that is a T (exact class or derived).
  template <typename T>
  T* get_component() const;
  template <typename T>
  std::vector<T*> get_components() const;
  // Searches this object, then its subtree depth first.
  template <typename T>
  T* get_component_in_children(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> get_components_in_children(bool include_inactive = false) const;
  Component* get_component(std::string_view class_name) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Deferred to the end of the frame; the subtree, its components and routines go with it.
  void destroy();

  // The scene the object belongs to (its root's). Engine use.
  int scene_id() const;

 private:
  friend class Engine;
  SceneObject() = default;

  Component& attach(std::unique_ptr<Component> component);
  void refresh_activity(bool parent_active);

  std::string name_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  RectTransform rect_;
  int scene_id_ = 0;  // meaningful on roots
};

template <typename T>
T* Component::get_component() const {
  return object_->get_component<T>();
}

template <typename T>
T* SceneObject::get_component() const {
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::get_components() const {
  std::vector<T*> out;
  for (auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (auto* t = get_component<T>()) return t;
  for (auto& child : children_) {
    if (auto* t = child->get_component_in_children<T>(include_inactive)) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy_) return out;
  for (auto* t : get_components<T>()) out.push_back(t);
  for (auto& child : children_) {
    for (auto* t : child->get_components_in_children<T>(include_inactive)) out.push_back(t);
  }
  return out;
}

}  // namespace eng

// The engine completes the scene-object API (add_component).
#include "engine/core/engine.h"
