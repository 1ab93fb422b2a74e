// `StartBlocker`: a full-screen tap blocker of the stage scene. It holds taps from the scene's
// start until the stage's opening dialogue shows text, or for 1.0 s of frame time when there is
// no chapter card (also once the card is gone), then destroys its object.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace eng {
class Text;
}

namespace game {

class StartBlocker : public eng::Behaviour {
  ENGINE_CLASS(StartBlocker, eng::Behaviour)

 public:
  static constexpr float kNoCardSeconds = 1.0f;
  // The opening dialogue has begun once its text has this many characters.
  static constexpr int kShownCharacters = 2;

  StartBlocker() = default;
  static void describe(eng::ClassBuilder<StartBlocker>& c);

  // The chapter card.
  eng::Ref<eng::SceneObject> ChapterWindow;
  // The dialogue area's text.
  eng::Ref<eng::Text> SerifAreaText;
  float addTime = 0;

 protected:
  void update() override;
};

}  // namespace game
