// A tap-hint marker: after 3 s without a drag it fades in, and a drag fades it out again.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class myFade;

class TutolialMakerController : public eng::Behaviour {
  ENGINE_CLASS(TutolialMakerController, eng::Behaviour)

 public:
  TutolialMakerController() = default;
  static void describe(eng::ClassBuilder<TutolialMakerController>& c);

  eng::Ref<eng::SceneObject> tutorialmaker;  // its own object when the scene leaves it unset
  float addTime = 0;
  float timeout = 3;
  bool isDrag = false;  // set by the scene
  bool istimeoutFlg = false;
  bool isFadeInflg = false;
  bool isFadeInEndflg = false;
  bool isFadeOutflg = false;
  bool isFadeOutEndflg = false;

  // Clears the five flags.
  void timeoutInit();

 protected:
  void start() override;
  void update() override;

 private:
  myFade& add_fade(bool fade_in);
  void remove_fade();
  eng::Ref<myFade> fade_;
};

}  // namespace game
