// `C`: the screen of area C, the front of the campsite with the tent and the campfire. It sets
// the pager's buttons by stage, leads into the tent only once the tent may be entered, and from
// stage 7 shows the area at night with the day's things put away.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class C : public ABCDEFG {
  ENGINE_CLASS(C, ABCDEFG)

 public:
  static constexpr int kTentSection = 3;
  static constexpr int kNightStage = 7;
  static constexpr int kTentLockStage = 11;

  static void describe(eng::ClassBuilder<C>& c);

  eng::SpritePtr NightSprite;

  void OnShowScreen() override;
  int NextSection() override { return kTentSection; }
  bool ShouldMove() override;
  void OnAttachScript() override;

  // The day's things taken off the night screen.
  void Kataduke();
  // The tarp ground stays in place but cannot be seen.
  void Kataduke2();

 private:
  int stage() const;
};

}  // namespace game
