// The result window's next-stage button: one click starts the next stage through the director.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class Nextbtn : public eng::Behaviour {
  ENGINE_CLASS(Nextbtn, eng::Behaviour)

 public:
  Nextbtn() = default;
  static void describe(eng::ClassBuilder<Nextbtn>& c);

  eng::Ref<eng::Button> myBtn;
  // The stage director, found on the first frame.
  eng::Ref<eng::Component> gameController;

 protected:
  void start() override;

 private:
  void OnClick();
};

}  // namespace game
