// Lays its element over another one on the first frame: the target's rectangle origin and size.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class HintBtnFit : public eng::Behaviour {
  ENGINE_CLASS(HintBtnFit, eng::Behaviour)

 public:
  HintBtnFit() = default;
  static void describe(eng::ClassBuilder<HintBtnFit>& c) { c.field("target", &HintBtnFit::target); }

  eng::Ref<eng::SceneObject> target;

 protected:
  void start() override;
};

}  // namespace game
