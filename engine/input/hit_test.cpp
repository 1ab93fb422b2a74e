// Hit test.
#include "engine/input/hit_test.h"

#include "engine/ui/ui_tree.h"

namespace eng {

// Both tests walk the collected graphics from last to first, so the topmost comes up first; one
// gathers each hit in that order, the other returns at the first hit.
std::vector<Graphic*> raycast_all(Engine& engine, Vec2 point) {
  std::vector<Graphic*> out;
  std::vector<UiGraphic> ui = collect_ui(engine);
  for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
    if (it->raycastable && contains_world_point(it->frame, point)) out.push_back(it->graphic);
  }
  return out;
}

Graphic* raycast(Engine& engine, Vec2 point) {
  std::vector<UiGraphic> ui = collect_ui(engine);
  for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
    if (it->raycastable && contains_world_point(it->frame, point)) return it->graphic;
  }
  return nullptr;
}

}  // namespace eng
