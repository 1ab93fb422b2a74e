// The three people of the campsite who answer a tap with a line chosen by the stage being played
// (read from the stage number holder): `humanA`, `humanB` (whose stage-3 line depends on whether
// the wet mop was used) and `humanC`. They take no items and change nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class Human : public ObjectScript {
  ENGINE_CLASS(Human, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<Human>& c);

  // Plays the line of the stage being played, when the character has one.
  void Check();
  // The line of `stage`; empty: none.
  virtual std::string line_for(int stage) = 0;

 protected:
  Human() = default;
  std::vector<Tap> taps() override;
  // The stage from the stage number holder; 0 without one.
  int played_stage();
};

class humanA : public Human {
  ENGINE_CLASS(humanA, Human)

 public:
  humanA() = default;
  std::string line_for(int stage) override;
};

class humanB : public Human {
  ENGINE_CLASS(humanB, Human)

 public:
  static constexpr const char* kMop = "item_wetmop";

  humanB() = default;
  std::string line_for(int stage) override;
};

class humanC : public Human {
  ENGINE_CLASS(humanC, Human)

 public:
  humanC() = default;
  std::string line_for(int stage) override;
};

}  // namespace game
