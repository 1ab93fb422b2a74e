// Canvas group: an alpha, an interactable flag and a raycast-blocking flag that apply to every
// graphic and control below its object (multiplied or combined with the groups above).
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class SceneObject;

class CanvasGroup : public Component {
  ENGINE_CLASS(CanvasGroup, Component)

 public:
  CanvasGroup() = default;
  static void describe(ClassBuilder<CanvasGroup>& c);

  float alpha = 1;
  // Controls below take no input while false (they still catch the pointer).
  bool interactable = true;
  // Graphics below cannot be hit while false: presses go through to what lies beneath.
  bool blocks_raycasts = true;
};

// Product of the alphas of the enabled groups on `object` and above it.
float group_alpha(const SceneObject& object);
// False when an enabled group on `object` or above it is not interactable.
bool groups_allow_interaction(const SceneObject& object);

}  // namespace eng
