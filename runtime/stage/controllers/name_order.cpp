// Culture-style ordering of names.
#include "runtime/stage/controllers/name_order.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/scene_object.h"

namespace game {

namespace {

// Primary weight of one byte: symbols, then digits, then letters without case, then bytes of
// other scripts by value.
int primary_weight(unsigned char c) {
  if (std::isdigit(c)) return 0x100 + c;
  if (std::isalpha(c)) return 0x200 + std::tolower(c);
  if (c >= 0x80) return 0x300 + c;
  return c;
}

}  // namespace

bool name_less(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const int wa = primary_weight(static_cast<unsigned char>(a[i]));
    const int wb = primary_weight(static_cast<unsigned char>(b[i]));
    if (wa != wb) return wa < wb;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Equal but for case: the first lower-case letter facing an upper-case one sorts first.
  for (size_t i = 0; i < common; ++i) {
    if (a[i] != b[i]) return std::islower(static_cast<unsigned char>(a[i])) != 0;
  }
  return false;
}

void sort_children_by_name(eng::SceneObject& parent) {
  std::vector<eng::SceneObject*> children;
  for (auto& child : parent.children()) children.push_back(child.get());
  std::stable_sort(children.begin(), children.end(), [](eng::SceneObject* x, eng::SceneObject* y) {
    return name_less(x->name(), y->name());
  });
  for (eng::SceneObject* child : children) child->set_as_last_sibling();
}

}  // namespace game
