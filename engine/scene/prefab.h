// A prefab: the data of one object subtree, checked when loaded, built anew at each
// instantiation (see SceneLoader::instantiate).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/reflect/field_codec.h"

namespace eng {

class Prefab;

// What checking a prefab file found, so that files placing an instance of it can check their
// references into it without building it.
struct PrefabIndex {
  // The name the root is built with.
  std::string root_name;
  // Every object node by its path below the root ("" for the root, "Lid/Knob"), the nodes of
  // instances inside it included (an instance's root is the node of its prefab's root).
  std::unordered_map<std::string, const nlohmann::json*> nodes;
  // The prefabs those instances use: they own the nodes above that are not in this file.
  std::vector<std::shared_ptr<const Prefab>> instanced;
};

class Prefab {
 public:
  // `doc` is a checked prefab file: {"root": <object>}; `index` is what its check found.
  Prefab(std::string path, std::string label, std::shared_ptr<const nlohmann::json> doc,
         PrefabIndex index)
      : path_(std::move(path)), label_(std::move(label)), doc_(std::move(doc)), index_(std::move(index)) {}

  // The resource path it was loaded by ("Tutorial", "VXWebview/WebviewPanel_portrait").
  const std::string& path() const { return path_; }
  // The file name used in messages.
  const std::string& label() const { return label_; }
  const nlohmann::json& root() const { return doc_->at("root"); }
  const std::shared_ptr<const nlohmann::json>& document() const { return doc_; }
  const PrefabIndex& index() const { return index_; }

 private:
  std::string path_;
  std::string label_;
  std::shared_ptr<const nlohmann::json> doc_;
  PrefabIndex index_;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

// In scene data a prefab is its resource path ("AAK/ToastView"), or null for none; a path with
// no prefab is an error.
template <>
struct FieldCodec<PrefabPtr> {
  static constexpr const char* kType = "prefab";
  static void load(PrefabPtr& out, const nlohmann::json& j, FieldLoadContext& ctx);
};

}  // namespace eng
