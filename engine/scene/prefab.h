// A prefab: the data of one object subtree, checked when loaded, built anew at each
// instantiation (see SceneLoader::instantiate).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/field_codec.h"

namespace eng {

class Prefab {
 public:
  // `doc` is a checked prefab file: {"root": <object>}.
  Prefab(std::string path, std::string label, std::shared_ptr<const nlohmann::json> doc)
      : path_(std::move(path)), label_(std::move(label)), doc_(std::move(doc)) {}

  // The resource path it was loaded by ("Tutorial", "VXWebview/WebviewPanel_portrait").
  const std::string& path() const { return path_; }
  // The file name used in messages.
  const std::string& label() const { return label_; }
  const nlohmann::json& root() const { return doc_->at("root"); }
  const std::shared_ptr<const nlohmann::json>& document() const { return doc_; }

 private:
  std::string path_;
  std::string label_;
  std::shared_ptr<const nlohmann::json> doc_;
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
