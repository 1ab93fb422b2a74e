// `UpwinController`: the zoom-window stack. For now it holds the window groups, the current area
// and the delegate the stage root sets; the zoom-window stack issue fills in pushes and pops.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/stage/upwin_delegate.h"

namespace game {

class UpwinController : public eng::Behaviour {
  ENGINE_CLASS(UpwinController, eng::Behaviour)

 public:
  UpwinController() = default;
  static void describe(eng::ClassBuilder<UpwinController>& c);

  // The window groups "Hiddens"/"WinA" ... "WinG" of the zoom-window root.
  eng::Ref<eng::SceneObject> WinA, WinB, WinC, WinD, WinE, WinF, WinG;
  // Letter of the area whose group pushes use.
  std::string currentScreen;
  // The receiver of the step callbacks (a component that implements `UpwinDelegate`).
  eng::Ref<eng::Component> upwinDelegate;
  // True once the stack has been set up; object-script restores wait for it.
  bool windowOK = false;

  void setCurrentScreen(const std::string& screen) { currentScreen = screen; }
  UpwinDelegate* upwin_delegate() const { return dynamic_cast<UpwinDelegate*>(upwinDelegate.get()); }
};

}  // namespace game
