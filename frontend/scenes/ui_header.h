// The stage scene's header bar: its "Menu" and "Hint" buttons open the director's windows.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class UIHeader : public eng::Behaviour {
  ENGINE_CLASS(UIHeader, eng::Behaviour)

 public:
  UIHeader() = default;
  static void describe(eng::ClassBuilder<UIHeader>& c);

  // Found as the children "Menu" and "Hint" on the first frame.
  eng::Ref<eng::Button> MenuBtn;
  eng::Ref<eng::Button> HintBtn;
  // The stage director; found by its path when the scene does not set it.
  eng::Ref<eng::Component> gameController;

 protected:
  void start() override;

 private:
  eng::Button* child_button(const char* name);
};

}  // namespace game
