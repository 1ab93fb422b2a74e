// `FadeSample`: a sample script whose `FadeScene` loads "Scene1" through the scene fader.
#pragma once

#include "engine/core/component.h"
#include "engine/reflect/class_registry.h"

namespace game {

class FadeSample : public eng::Behaviour {
  ENGINE_CLASS(FadeSample, eng::Behaviour)

 public:
  static constexpr float kFadeSeconds = 2.0f;

  FadeSample() = default;
  static void describe(eng::ClassBuilder<FadeSample>& c) {
    c.op("FadeScene", &FadeSample::FadeScene);
  }

  void FadeScene();
};

}  // namespace game
