// `GameController`: the stage director. For now it holds the stage identity and the readiness
// flag that the stage root writes, and the goal texts; the stage director issue fills in the rest.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController : public eng::Behaviour {
  ENGINE_CLASS(GameController, eng::Behaviour)

 public:
  GameController() = default;
  static void describe(eng::ClassBuilder<GameController>& c);

  // Written by the stage root when it attaches the stage script.
  int StageNo = 0;
  std::string StageName;
  // The chapter card: children "st", "window", "ChapterText", "Tap_area" (set in the scene).
  eng::Ref<eng::SceneObject> ChapterWindow;

  bool isGameComplete = false;
  // The last goal text `StartMessageShow` returned.
  std::string startmessagestr;

  // The stage script is attached.
  void initGameComplete() { isGameComplete = true; }
  // The goal text of stages 1 to 13; any other number answers the last text returned.
  std::string StartMessageShow(int stage);
};

}  // namespace game
