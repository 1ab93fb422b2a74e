// A share or link button: opens the messenger or social page and/or shares the game.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "frontend/ui/utilitie.h"

namespace game {

class Sns : public eng::Behaviour {
  ENGINE_CLASS(Sns, eng::Behaviour)

 public:
  Sns() = default;
  static void describe(eng::ClassBuilder<Sns>& c);

  std::string snstype;  // "line" or "twitter"
  bool isOpen = false;
  bool isSend = false;
  eng::Ref<Utilitie> utilitie;
  eng::Ref<eng::Button> myBtn;

 protected:
  void start() override;

 private:
  void OnClick();
};

}  // namespace game
