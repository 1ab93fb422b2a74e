// `OptinTutolial`: a tap hint, its hand (child "hands") sliding up to the button (child
// "Button") over and over; a tap on the button marks the hint done.
#pragma once

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace game {

class OptinTutolial : public eng::Behaviour {
  ENGINE_CLASS(OptinTutolial, eng::Behaviour)

 public:
  static constexpr float kHandsTargetY = -166.0f;
  static constexpr double kMoveSeconds = 2.0;
  static constexpr double kPauseSeconds = 1.0;
  static constexpr eng::Vec2 kHandsHome{154.0f, -790.0f};

  OptinTutolial() = default;
  static void describe(eng::ClassBuilder<OptinTutolial>& c);

  bool isTapStart = false;
  bool isOptinTutolialComplete = false;

  // One slide of the hand; when it ends the hand goes home and slides again.
  void AnimationStart();

 protected:
  void start() override;

 private:
  eng::Routine HandsAnimation();
  eng::SceneObject* hands() const;
};

}  // namespace game
