// The firewood bundle, whose close-up hides the black plate and the chopsticks from stage 4, and
// the chainsaw, which only clears its pick-up at a stage start.
#pragma once

#include "runtime/objects/object_script.h"

namespace game {

class item_firewood2 : public PlainObjectScript {
  ENGINE_CLASS(item_firewood2, PlainObjectScript)

 public:
  static constexpr int kFirstStage = 4;
  static constexpr const char* kChopsticksBlock = "STAGE4_お箸入手";

  static void describe(eng::ClassBuilder<item_firewood2>& c);

  // The chopsticks inside the bundle's close-up.
  eng::Ref<eng::SceneObject> ohashi;

  // Bound by the scene: the black plate's window, and the chopsticks.
  void Check();
  void Check2();

 protected:
  void restore(const std::string& stat) override;
};

// Never given back: a carried or used chainsaw only has its pick-up in the upstairs room
// cleared. That room lies in the management building's window group, for both states.
class item_chainsaw : public PlainObjectScript {
  ENGINE_CLASS(item_chainsaw, PlainObjectScript)

 protected:
  void restore(const std::string& stat) override;
};

}  // namespace game
