// A loading indicator: a row of circles 50 units apart, each bouncing 30 units up and down in
// turn, for ever.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/image.h"

namespace game {

class LoadingAnimPlayer : public eng::Behaviour {
  ENGINE_CLASS(LoadingAnimPlayer, eng::Behaviour)

 public:
  LoadingAnimPlayer() = default;
  static void describe(eng::ClassBuilder<LoadingAnimPlayer>& c) {
    c.field("circles", &LoadingAnimPlayer::circles);
  }

  std::vector<eng::Ref<eng::Image>> circles;

 protected:
  void start() override;
};

}  // namespace game
