// `B`: the parking place's area screen: both arrows shown; its "next" button leads into the
// section of the sink (E); from stage 7 the page shows its night picture.
#pragma once

#include "engine/assets/sprite.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class B : public ABCDEFG {
  ENGINE_CLASS(B, ABCDEFG)

 public:
  static void describe(eng::ClassBuilder<B>& c);

  eng::SpritePtr NightSprite;

  void OnShowScreen() override;
  int NextSection() override { return 1; }
  void OnAttachScript() override;
};

}  // namespace game
