// Fitting of the advert area: its aspect ratio and its side margins (no code calls them).
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class AdArea : public eng::Behaviour {
  ENGINE_CLASS(AdArea, eng::Behaviour)

 public:
  AdArea() = default;
  static void describe(eng::ClassBuilder<AdArea>& c);

  float Margin = 0;

  // Sets the aspect ratio of the object's aspect-ratio fitter, when it has one.
  void SetRatio(float ratio);
  // Left offset m and right offset -m; the vertical offsets are kept.
  void SetMargin(float m);
};

}  // namespace game
