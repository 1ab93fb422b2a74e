// Test helper: reads of a loaded scene by object path (inactive objects included), for fixtures
// that check what the player would see.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace testsupport {

class SceneQueries {
 public:
  explicit SceneQueries(eng::Engine& engine) : scene_engine_(engine) {}

  eng::SceneObject* find(const std::string& path) const { return scene_engine_.find(path, true); }
  template <typename T>
  T* component(const std::string& path) const {
    eng::SceneObject* object = find(path);
    return object ? object->get_component<T>() : nullptr;
  }
  // The object exists and is active with every parent.
  bool shown(const std::string& path) const {
    eng::SceneObject* object = find(path);
    return object && object->active_in_hierarchy();
  }
  // The object's text, or "<no text>" when it has none.
  std::string text(const std::string& path) const {
    auto* shown_text = component<eng::Text>(path);
    return shown_text ? shown_text->text : "<no text>";
  }

 private:
  eng::Engine& scene_engine_;
};

}  // namespace testsupport
