// The lake's moon in the kitchen: `d_moon` lets its window open only at night (before, the player
// hears that the moon is not out yet); `w_d_moon`, the window, does nothing of its own.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class d_moon : public ObjectScript {
  ENGINE_CLASS(d_moon, ObjectScript)

 public:
  static constexpr int kFirstMoonStage = 7;
  static constexpr const char* kNotYetBlock = "湖の月共通";

  d_moon() = default;
  static void describe(eng::ClassBuilder<d_moon>& c);

  // Asked before the moon's window opens: false keeps it shut.
  bool CheckExec();
};

class w_d_moon : public eng::Behaviour {
  ENGINE_CLASS(w_d_moon, eng::Behaviour)

 public:
  w_d_moon() = default;
};

}  // namespace game
