// The messenger window: a tap on it opens the messenger page, its "Close" button hides it.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"

namespace game {

class LineShere : public eng::Behaviour {
  ENGINE_CLASS(LineShere, eng::Behaviour)

 public:
  LineShere() = default;
  static void describe(eng::ClassBuilder<LineShere>&) {}

  eng::Ref<eng::SceneObject> LineWindow;
  eng::Ref<eng::Button> LinePush;
  eng::Ref<eng::Button> CloseBtn;

 protected:
  void start() override;
};

}  // namespace game
