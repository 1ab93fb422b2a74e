// Placeholder of the analytics start-up: it only announces itself in the log.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class MyGameAnalytics : public eng::Behaviour {
  ENGINE_CLASS(MyGameAnalytics, eng::Behaviour)

 public:
  MyGameAnalytics() = default;

 protected:
  void start() override { log().debug("GameAnalytics 初期化"); }
};

}  // namespace game
