// Graphic: the base of drawn UI widgets (images, texts). It has a colour with alpha and can be a
// raycast target of the pointer; only graphics are hit by pointer presses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace eng {

class Graphic : public Component {
  ENGINE_CLASS(Graphic, Component)

 public:
  static void describe(ClassBuilder<Graphic>& c);

  Color color{1, 1, 1, 1};
  // Pointer presses can hit this graphic (and so the objects above it).
  bool raycast_target = true;

  float alpha() const { return color.a; }
  // Changes the alpha, keeping the colour.
  void set_alpha(float alpha) { color.a = alpha; }

 protected:
  Graphic() = default;
};

}  // namespace eng
