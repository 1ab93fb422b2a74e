// The lantern decoration at the sink: its own button (the scene gives it one) plays the line
// about the decoration, in every stage.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class e_lantern_atari : public ObjectScript {
  ENGINE_CLASS(e_lantern_atari, ObjectScript)

 public:
  static constexpr const char* kBlock = "STAGE5_ランタン飾り2";

  e_lantern_atari() = default;
  static void describe(eng::ClassBuilder<e_lantern_atari>& c);

  void Check() { say(kBlock); }

 protected:
  void start() override;
};

}  // namespace game
