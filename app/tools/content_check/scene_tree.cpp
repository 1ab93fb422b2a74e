// Reading object trees out of the scene data.
#include "app/tools/content_check/scene_tree.h"

#include <nlohmann/json.hpp>
#include <set>

namespace content_check {

namespace {

using nlohmann::json;

// Declared ahead because build and expand call each other: an object may place a prefab, whose
// root is again an object.
Node build(const Content& content, const json& object, std::set<std::string>& placing);

// `placing` holds the prefabs being expanded on the way down to this one. If A places B and B
// places A, the inner A comes back as an empty node, which ends the recursion.
Node expand(const Content& content, const std::string& prefab, std::set<std::string>& placing) {
  auto found = content.prefabs.find(prefab);
  if (found == content.prefabs.end() || placing.contains(prefab)) return {};
  // With exceptions switched off, broken JSON yields a discarded value, tested next, instead of a
  // throw.
  json parsed = json::parse(found->second, nullptr, false);
  if (parsed.is_discarded() || !parsed.contains("root")) return {};
  placing.insert(prefab);
  Node node = build(content, parsed["root"], placing);
  // Taken out again so that the same prefab can be placed a second time beside this one; only
  // nesting inside itself is cut off.
  placing.erase(prefab);
  return node;
}

Node build(const Content& content, const json& object, std::set<std::string>& placing) {
  if (!object.is_object()) return {};
  if (object.contains("prefab") && object["prefab"].is_string()) {
    // The instance supplies just its name, which replaces that of the prefab's root. Classes and
    // children come from the prefab.
    Node node = expand(content, object["prefab"].get<std::string>(), placing);
    if (object.contains("name") && object["name"].is_string())
      node.name = object["name"].get<std::string>();
    return node;
  }
  Node node;
  if (object.contains("name") && object["name"].is_string()) node.name = object["name"];
  if (object.contains("components") && object["components"].is_array()) {
    for (const json& component : object["components"]) {
      if (component.contains("class") && component["class"].is_string())
        node.classes.push_back(component["class"].get<std::string>());
    }
  }
  if (object.contains("children") && object["children"].is_array()) {
    for (const json& child : object["children"])
      node.children.push_back(build(content, child, placing));
  }
  return node;
}

}  // namespace

// The pointer leads into this node's own vector, so it is good only while the tree lives
// unchanged.
const Node* Node::child(const std::string& wanted) const {
  for (const Node& c : children)
    if (c.name == wanted) return &c;
  return nullptr;
}

bool Node::holds(const std::string& wanted) const {
  return find_node(*this, wanted) != nullptr;
}

bool Node::holds_class(const std::string& wanted) const {
  for (const std::string& c : classes)
    if (c == wanted) return true;
  for (const Node& c : children)
    if (c.holds_class(wanted)) return true;
  return false;
}

// Depth first, with the root itself tested before its children. When a name occurs twice, the one
// in the earlier branch wins, even if the other sits higher up.
const Node* find_node(const Node& root, const std::string& wanted) {
  if (root.name == wanted) return &root;
  for (const Node& c : root.children)
    if (const Node* found = find_node(c, wanted)) return found;
  return nullptr;
}

Node prefab_tree(const Content& content, const std::string& prefab) {
  std::set<std::string> placing;
  return expand(content, prefab, placing);
}

Node scene_tree(const Content& content, const std::string& scene) {
  Node root;
  auto found = content.scenes.find(scene);
  if (found == content.scenes.end()) return root;
  json parsed = json::parse(found->second, nullptr, false);
  if (parsed.is_discarded() || !parsed.contains("objects")) return root;
  // One set serves all root objects, because each expansion removes what it added and leaves the
  // set empty for the next.
  std::set<std::string> placing;
  for (const json& object : parsed["objects"])
    root.children.push_back(build(content, object, placing));
  return root;
}

}  // namespace content_check
