// The persistent store-review hook; the review request itself does nothing.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class ReviewManager : public eng::Behaviour {
  ENGINE_CLASS(ReviewManager, eng::Behaviour)

 public:
  ReviewManager() = default;
  static void describe(eng::ClassBuilder<ReviewManager>& c);

  // The live hook, else the first in the loaded scenes, else a new object "ReviewManager"
  // carrying one.
  static ReviewManager* Instance(eng::Engine& engine);

  void RequestReview() {}

 protected:
  void awake() override;
};

}  // namespace game
