// `Opening`: the opening scene's script. The opening story is played by the stage director and
// the dialogue as a stage's opening is, but the scene has no stage root to set them up: this
// script names the story's block, has the dialogue read its sheet and reports the scene ready, so
// the director offers its card and, on the tap, plays "OPENING_ノベル", whose clear leads into
// stage 1.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController;
class SerifController;

class Opening : public eng::Behaviour {
  ENGINE_CLASS(Opening, eng::Behaviour)

 public:
  // The director plays its stage name + "_ノベル": the block "OPENING_ノベル" of "STAGE".
  static constexpr const char* kStoryName = "OPENING";

  Opening() = default;
  static void describe(eng::ClassBuilder<Opening>& c);

  // ---- injected
  eng::Ref<GameController> gameController;
  eng::Ref<SerifController> serifController;

 protected:
  void start() override;
};

}  // namespace game
