// The object names of scene and prefab files as a tree, with prefab instances expanded, read
// straight from the JSON (the checker needs names and classes, not live objects).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/tools/content_check/content.h"

namespace content_check {

struct Node {
  std::string name;
  std::vector<std::string> classes;
  std::vector<Node> children;

  // The first direct child of that name, or null.
  const Node* child(const std::string& wanted) const;
  // Whether this node or any below it is named `wanted`.
  bool holds(const std::string& wanted) const;
  // Whether this node or any below it carries a component of class `wanted`.
  bool holds_class(const std::string& wanted) const;
};

// The root of a prefab (instances inside expanded); an empty node when it is missing or broken.
Node prefab_tree(const Content& content, const std::string& prefab);
// The scene's root objects under one unnamed node.
Node scene_tree(const Content& content, const std::string& scene);
// The first node named `wanted` at any depth below `root`, or null.
const Node* find_node(const Node& root, const std::string& wanted);

}  // namespace content_check
