// The zoom-window stack's bindings.
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

void UpwinController::describe(eng::ClassBuilder<UpwinController>& c) {
  c.property("WinA", &UpwinController::WinA)
      .property("WinB", &UpwinController::WinB)
      .property("WinC", &UpwinController::WinC)
      .property("WinD", &UpwinController::WinD)
      .property("WinE", &UpwinController::WinE)
      .property("WinF", &UpwinController::WinF)
      .property("WinG", &UpwinController::WinG)
      .property("windowOK", &UpwinController::windowOK)
      .property("currentScreen", &UpwinController::currentScreen)
      .op("setCurrentScreen", &UpwinController::setCurrentScreen);
}

}  // namespace game
