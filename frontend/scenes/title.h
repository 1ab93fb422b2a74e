// `Title`: the title scene's script. It animates the title picture, starts the loading of the
// sound bundles and sends the player on to the stage scene or, once stage 1 is cleared, to the
// stage select.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/query_manager.h"

namespace game {

class Title : public eng::Behaviour {
  ENGINE_CLASS(Title, eng::Behaviour)

 public:
  static constexpr float kFadeSeconds = 1.0f;
  static constexpr double kFrameSeconds = 0.1;

  Title() = default;
  static void describe(eng::ClassBuilder<Title>& c);

  // Set by the scene.
  eng::Ref<QueryManager> querymanager;
  eng::Ref<eng::SceneObject> StartBtn;
  eng::Ref<eng::SceneObject> PrivacyBtn;
  eng::Ref<eng::SceneObject> LineBtn;
  eng::Ref<eng::SceneObject> TwitterBtn;
  eng::Ref<eng::SceneObject> LineWindow;
  // The image that shows the title frames.
  eng::Ref<eng::SceneObject> animeobj;
  // The title frames, shown in turn.
  std::vector<eng::SpritePtr> sprites;
  // Stage 1 has been cleared: the start leads to the stage select.
  bool isClear = false;

  // Operations bound to the scene's buttons.
  void GameStart();
  void LoadGame();
  void PrivacyShow();
  // The Android layer's age-rating notice.
  void OnClickCadpa();
  void LineWindowOpen();

 protected:
  void start() override;

 private:
  eng::Routine TitleAnimation();
  eng::Routine StartBGM();
};

}  // namespace game
