// `Stage3`: the stage script of stage 3, which has no stage events and leaves the view where
// the stage root put it.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class SerifController;

class Stage3 : public eng::Behaviour, public StageMessages<Stage3> {
  ENGINE_CLASS(Stage3, eng::Behaviour)

 public:
  Stage3() = default;
  static void describe(eng::ClassBuilder<Stage3>& c);

  eng::Ref<SerifController> serifController;

  void ScreenOffset() {}

 protected:
  void start() override;
};

}  // namespace game
