// `A`: the area screen behind the car: only the right arrow leads on, and from stage 7 the page
// shows its night picture.
#pragma once

#include "engine/assets/sprite.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class A : public ABCDEFG {
  ENGINE_CLASS(A, ABCDEFG)

 public:
  static void describe(eng::ClassBuilder<A>& c);

  eng::SpritePtr NightSprite;

  void OnShowScreen() override;
  void OnAttachScript() override;
};

}  // namespace game
