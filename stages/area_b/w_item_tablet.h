// `w_item_tablet`: the tablet in the driver's-door window. Flat until stage 11, when the cable
// charges it; the stage-11 script powers it on and hands it out.
#pragma once

#include "engine/assets/sprite.h"
#include "runtime/objects/object_script.h"

namespace game {

class w_item_tablet : public PlainObjectScript {
  ENGINE_CLASS(w_item_tablet, PlainObjectScript)

 public:
  static constexpr int kChargeFromStage = 11;

  static void describe(eng::ClassBuilder<w_item_tablet>& c);
  void OnShow() {}
  void OnHidden() {}

  // The powered-on picture (put on by the stage-11 script).
  eng::SpritePtr PowerOnSprite;

 protected:
  std::vector<Tap> taps() override {
    return {{"", [this] { Check(); }}};
  }

 private:
  void Check();
};

}  // namespace game
