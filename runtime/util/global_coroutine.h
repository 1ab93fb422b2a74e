// The global routine runner: runs a routine on a host object of its own, so that it outlives the
// script that started it (but not the scene).
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GlobalCoroutine : public eng::Behaviour {
  ENGINE_CLASS(GlobalCoroutine, eng::Behaviour)

 public:
  // Makes a new object "GlobalCoroutine" in the active scene with a runner on it, and steps the
  // routine once now and then once per frame, whatever it waits for; when the routine ends (or
  // throws, which is logged) the host object is destroyed. Each call makes its own host.
  static eng::Ref<GlobalCoroutine> Go(eng::Engine& engine, eng::Routine routine);

 private:
  eng::Routine drive(eng::Routine routine);
};

}  // namespace game
