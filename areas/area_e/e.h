// `E`: the screen of the sink and hand-wash place (section 1). The back button leads to the front
// area; its "next" button leads to the management building, which stays closed through stage 8;
// from stage 7 it shows its night pictures and clears away the hard case and the recipes.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class E : public ABCDEFG {
  ENGINE_CLASS(E, ABCDEFG)

 public:
  static constexpr int kFirstOpenStage = 9;
  static constexpr const char* kClosedBlock = "管理棟禁止共通";

  E() = default;
  static void describe(eng::ClassBuilder<E>& c);

  // The screen's night picture and that of its child "bg".
  eng::SpritePtr NightSprite;
  eng::SpritePtr NightSprite2;

  void OnShowScreen() override;
  int NextSection() override { return 2; }
  int NextRow() override { return 0; }
  bool ShouldMove() override;
  void OnAttachScript() override;
  void Kataduke();
};

}  // namespace game
