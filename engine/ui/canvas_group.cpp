// Canvas group.
#include "engine/ui/canvas_group.h"

#include "engine/core/scene_object.h"

namespace eng {

// Registers the group fields and answers two questions by walking from an object up through its
// parents, starting with the object itself.
void CanvasGroup::describe(ClassBuilder<CanvasGroup>& c) {
  c.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocks_raycasts", &CanvasGroup::blocks_raycasts);
}

float group_alpha(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (auto* g : o->get_components<CanvasGroup>()) {
      // A disabled group leaves the product alone; 0.5 here under a parent's 0.5 gives 0.25, and
      // no groups at all give 1.
      if (g->enabled()) alpha *= g->alpha;
    }
  }
  return alpha;
}

bool groups_allow_interaction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    for (auto* g : o->get_components<CanvasGroup>()) {
      if (g->enabled() && !g->interactable) return false;
    }
  }
  return true;
}

}  // namespace eng
