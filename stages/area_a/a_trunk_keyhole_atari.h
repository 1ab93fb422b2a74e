// `a_trunk_keyhole_atari`: the tap area in the trunk's keyhole window. The car key opens the
// trunk (the key stays in the bar); in stage 9 only the third key does, at night.
#pragma once

#include "engine/assets/sprite.h"
#include "runtime/objects/object_script.h"

namespace game {

class a_trunk_keyhole_atari : public ObjectScript {
  ENGINE_CLASS(a_trunk_keyhole_atari, ObjectScript)

 public:
  static void describe(eng::ClassBuilder<a_trunk_keyhole_atari>& c);

  // The opened trunk's picture when it is opened in stage 9.
  eng::SpritePtr TrunkOpenNight;

 protected:
  std::vector<Tap> taps() override {
    return {{"", [this] { Check(); }}};
  }

 private:
  void Check();
  void OpenAtNight();
  void OpenWithCarKey();
  // The trunk shown open on page A, with `hidden` parts of the page hidden.
  void show_open_trunk(std::initializer_list<const char*> hidden);
};

}  // namespace game
