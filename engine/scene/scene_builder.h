// One pass over the object nodes of a scene or prefab file: checking them (nothing is created;
// every error is collected) or building them into the engine's tree (inside a build scope).
// References are resolved after every node of the pass exists.
//
// Object node: {"name": text, "active": bool, "rect": {...}, "components": [...],
//               "children": [...]}; component node: {"class": text, "enabled": bool,
//               "fields": {name: value}}. Paths are file paths: the root's name first.
// Instance node: {"prefab": resource path, "name": text, "active": bool, "rect": {...}}, built as
// a copy of the prefab whose objects take paths below the instance's path in this file.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/reflect/field_codec.h"
#include "engine/scene/prefab.h"

namespace eng {

class Engine;
class SceneObject;

// What one build made, kept while any of its objects lives so that they can be cloned.
struct BuildRecord {
  std::string label;
  std::shared_ptr<const nlohmann::json> doc;  // owns the nodes
  std::unordered_map<std::string, Ref<SceneObject>> objects;  // file path → object (first wins)
  std::shared_ptr<const BuildRecord> outer;  // for a clone: the build it was cloned from

  // The live object at a file path, looked up here and then in the outer builds.
  SceneObject* find(const std::string& path) const;
};

// Where a data-built object came from.
struct NodeOrigin {
  std::shared_ptr<BuildRecord> record;
  const nlohmann::json* node = nullptr;
  std::string path;  // the node's file path
  Ref<SceneObject> object;
};

class SceneBuilder final : public FieldLoadContext {
 public:
  enum class Mode { kCheck, kBuild };

  // `record` receives the built objects (build mode) and names the file in messages.
  SceneBuilder(Engine& engine, Mode mode, std::shared_ptr<BuildRecord> record);

  // Adds a node and its subtree below `parent_path` ("" for a root of the file). In build mode
  // the object goes under `parent` (null: a root of the active scene) and is returned.
  SceneObject* add(const nlohmann::json& node, const std::string& parent_path, SceneObject* parent);
  // Build mode: builds a copy of a checked prefab under `parent` as a build of its own, so that
  // references inside the prefab point into the copy; its objects and errors join this pass.
  // Every prefab copy and instance is built here. With `at` (an instance's path in this file)
  // the copy's objects are also found at their paths below `at`, and the root's origin is left
  // to the caller.
  SceneObject* add_prefab(const Prefab& prefab, SceneObject* parent, const std::string& at = "");
  // The file path of the node the last `add` call added.
  const std::string& last_path() const { return object_path_; }
  // Resolves the references of every added node; returns every error of the pass, each naming
  // the file and the object path.
  std::vector<std::string> finish();
  // Build mode: every object made, with its origin.
  const std::vector<NodeOrigin>& built() const { return built_; }
  // Check mode: every object node by file path, those inside instances included.
  const std::unordered_map<std::string, const nlohmann::json*>& nodes() const { return nodes_; }
  // The prefabs this pass placed instances of.
  const std::vector<PrefabPtr>& instanced() const { return instanced_; }

  // FieldLoadContext
  void resolve_object(const std::string& path, std::function<void(SceneObject*)> assign) override;
  void resolve_component(const std::string& path, const std::string& class_name,
                         std::function<void(Component*)> assign) override;
  void fail(const std::string& message) override;
  Engine& engine() override { return engine_; }

 private:
  struct Pending {
    std::string where;
    std::string path;
    std::string class_name;  // empty: an object reference
    std::function<void(SceneObject*)> assign_object;
    std::function<void(Component*)> assign_component;
  };
  std::string where() const;
  SceneObject* add_instance(const nlohmann::json& node, const std::string& parent_path,
                            SceneObject* parent);
  void add_active(const nlohmann::json& value, SceneObject* object);
  void add_rect(const nlohmann::json& rect, SceneObject* object);
  void add_component(const nlohmann::json& node, SceneObject* object);
  void resolve(const Pending& pending);
  bool node_has_component(const nlohmann::json& node, const std::string& class_name) const;

  Engine& engine_;
  Mode mode_;
  std::shared_ptr<BuildRecord> record_;
  std::unordered_map<std::string, const nlohmann::json*> nodes_;  // check mode
  std::vector<NodeOrigin> built_;
  std::vector<PrefabPtr> instanced_;
  std::vector<Pending> pending_;
  std::vector<std::string> errors_;
  std::string object_path_;
  std::string member_;  // "Class.field" while a field loads
  const Pending* resolving_ = nullptr;
};

}  // namespace eng
