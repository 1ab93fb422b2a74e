// `Stage2`: the stage script of stage 2. The view starts on the kitchen row after 0.1 s; its
// stage event `OnCompleteTarp` closes the top zoom window.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class SerifController;
class UpwinController;

class Stage2 : public eng::Behaviour, public StageMessages<Stage2> {
  ENGINE_CLASS(Stage2, eng::Behaviour)

 public:
  static constexpr double kMoveDelay = 0.1;

  Stage2() = default;
  static void describe(eng::ClassBuilder<Stage2>& c);

  eng::Ref<SerifController> serifController;
  eng::Ref<UpwinController> upwinController;

  void ScreenOffset();
  // Stage event.
  void OnCompleteTarp();

 protected:
  void start() override;
};

}  // namespace game
