// `Stage1`: the stage script of stage 1. The view starts on the kitchen row after 0.5 s; its
// stage event `End` starts the block of the campsite's keeper.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class SerifController;

class Stage1 : public eng::Behaviour, public StageMessages<Stage1> {
  ENGINE_CLASS(Stage1, eng::Behaviour)

 public:
  static constexpr double kMoveDelay = 0.5;
  static constexpr const char* kEndBlock = "STAGE1_入口_神社の人";

  Stage1() = default;
  static void describe(eng::ClassBuilder<Stage1>& c);

  eng::Ref<SerifController> serifController;
  eng::Ref<GameController> gameController;

  void ScreenOffset();
  // Stage event.
  void End();

 protected:
  void start() override;
};

}  // namespace game
