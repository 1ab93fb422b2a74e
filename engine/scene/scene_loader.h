// Scenes and prefabs from data files. The loader is the engine's scene source: a scene load by
// name (Engine::load_scene, applied at the start of the next frame) builds the objects of the
// scene file "<name>.scene.json" inside the engine's build scope (installers, injection, then
// wake). Prefabs are "<path>.prefab.json" files of the resources bundle ("Resources" paths). An
// object entry {"prefab": path} of a scene or prefab file places an instance of a prefab: its
// objects are part of that build (injected and woken with it) and found at paths below the entry.
//
// Every file is checked before anything is built from it: an unknown component, field or key,
// a value that does not fit its field, or a reference to a path that is not in the file is an
// error naming the file and the object path, and a file with errors builds nothing. The check
// reads every field into a detached instance of its class, so component constructors and
// destructors must not need the engine (it is there from `awake` on).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene_builder.h"

namespace eng {

class SceneLoader : public EngineService {
 public:
  static constexpr const char* kScenesBundle = "scenes";
  static constexpr const char* kResourcesBundle = "resources";
  static constexpr std::string_view kSceneSuffix = ".scene.json";
  static constexpr std::string_view kPrefabSuffix = ".prefab.json";

  // Installs itself as the engine's scene source.
  explicit SceneLoader(Engine& engine);

  // ---- the scene catalogue
  // Makes a scene loadable by name; `label` names the file in messages. Replaces a scene of
  // the same name.
  void add_scene(std::string name, std::string label, std::string text);
  // Adds every "<name>.scene.json" of the bundle (loading it); false when the bundle is missing.
  bool add_scenes_from_bundle(const std::string& bundle = kScenesBundle);
  bool has_scene(std::string_view name) const;
  std::vector<std::string> scene_names() const;

  // ---- checking files without building them; an empty list means the file loads
  std::vector<std::string> check_scene(const std::string& label, const std::string& text);
  std::vector<std::string> check_prefab(const std::string& label, const std::string& text);

  // ---- prefabs
  // Makes a prefab loadable by path without the bundle (tests). Forgets every checked prefab,
  // as any of them may place an instance of this one.
  void add_prefab(std::string path, std::string label, std::string text);
  // The prefab at a resource path, checked and cached; null (errors logged) when it is missing
  // or has errors.
  PrefabPtr load_prefab(const std::string& path);
  // The same, with the errors added to `errors` instead of logged: a missing prefab, the
  // prefab file's own errors, or a prefab that reaches itself through its instances or fields.
  PrefabPtr load_prefab(const std::string& path, std::vector<std::string>& errors);

  // Builds a prefab's objects under `parent` (null: a root of the active scene) inside a build
  // scope: the clone's components are injected and wake once all of it exists, and references
  // inside the prefab point into the clone. The root is named like the prefab's root followed
  // by "(Clone)".
  SceneObject* instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
  // Clones an object built from data (a scene or prefab file) by building its data again: the
  // clone carries the original's current name followed by "(Clone)" and its own active flag;
  // everything else comes from the data, not from the original's live state. References into the
  // cloned subtree point into the clone, other references to the objects the original's point
  // to. Null (logged) for an object that was made by code.
  SceneObject* instantiate(SceneObject& original, SceneObject* parent = nullptr);

 private:
  struct File {
    std::string label;
    std::string text;
  };
  std::optional<nlohmann::json> parse(const std::string& label, const std::string& text,
                                      std::vector<std::string>& errors) const;
  // `index` (prefab files only) receives what the check found.
  std::vector<std::string> check_document(const std::string& label, const nlohmann::json& doc,
                                          bool prefab, PrefabIndex* index = nullptr);
  void build_scene(const std::string& name);
  void remember(const SceneBuilder& builder);
  void report(const std::vector<std::string>& errors) const;

  Engine& engine_;
  std::map<std::string, File, std::less<>> scenes_;
  std::map<std::string, File> prefab_files_;
  std::map<std::string, PrefabPtr> prefabs_;
  std::vector<std::string> prefabs_loading_;  // the prefabs being checked, outermost first
  std::unordered_map<int, NodeOrigin> origins_;  // by instance id
  size_t origins_pruned_at_ = 0;
};

}  // namespace eng
