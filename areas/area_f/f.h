// `F`: the screen of the management building (section 2). The back button and the "next" button
// both lead back to the sink; from stage 7 it shows its night picture.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class F : public ABCDEFG {
  ENGINE_CLASS(F, ABCDEFG)

 public:
  F() = default;
  static void describe(eng::ClassBuilder<F>& c);

  eng::SpritePtr NightSprite;

  void OnShowScreen() override;
  int NextSection() override { return 1; }
  int NextRow() override { return 0; }
  void OnAttachScript() override;
};

}  // namespace game
