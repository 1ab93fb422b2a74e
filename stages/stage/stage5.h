// `Stage5`: the stage script of stage 5, the table. Its stage events open and close the table's
// window, darken the interface's "FadeView" before the block of the laid-out cooking tools,
// lighten and drop it, and clear the stage with the last picture left visible behind the result.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class SerifController;
class UpwinController;

class Stage5 : public eng::Behaviour, public StageMessages<Stage5> {
  ENGINE_CLASS(Stage5, eng::Behaviour)

 public:
  static constexpr double kMoveDelay = 0.1;
  static constexpr const char* kTableWindow = "w_c_table";
  static constexpr const char* kToolsBlock = "STAGE5_道調理具準備";

  Stage5() = default;
  static void describe(eng::ClassBuilder<Stage5>& c);

  eng::Ref<SerifController> serifController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<GameController> gameController;
  // Found at the first frame: "UI" and its child "FadeView".
  eng::Ref<eng::SceneObject> UI;
  eng::Ref<eng::SceneObject> FadeViewObj;

  void ScreenOffset();
  // Stage events.
  void Start1();
  void Start2();
  void End3();
  void End4();
  void End2();

 protected:
  void start() override;
};

}  // namespace game
