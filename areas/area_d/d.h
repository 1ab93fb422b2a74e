// `D`: the screen of the kitchen, the last page of section 0. Only the left arrow leads on; its
// "next" button goes back to the first page; from stage 7 it shows its night picture and clears
// away the recipe and the axe box.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class D : public ABCDEFG {
  ENGINE_CLASS(D, ABCDEFG)

 public:
  D() = default;
  static void describe(eng::ClassBuilder<D>& c);

  eng::SpritePtr NightSprite;

  void OnShowScreen() override;
  void OnAttachScript() override;
  void Kataduke();
};

}  // namespace game
