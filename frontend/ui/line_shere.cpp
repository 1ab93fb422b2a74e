// Messenger window.
#include "frontend/ui/line_shere.h"

#include "frontend/ui/utilitie.h"
#include "runtime/data/main_controller.h"

namespace game {

// Connects the taps of the window's own button and its close button once, at start. Either button
// may be absent, and its handler is then left out.
void LineShere::start() {
  LineWindow = object_ref();
  LinePush = get_component<eng::Button>();
  eng::SceneObject* close = object().find_child("Close");
  CloseBtn = close ? close->get_component<eng::Button>() : nullptr;
  eng::Ref<LineShere> self(this);
  if (LinePush) LinePush->on_click.add([self] { Utilitie::sns_open(self->engine(), "line"); });
  if (CloseBtn) {
    CloseBtn->on_click.add([self] {
      MainController::PlaySE_UI_btn(self->engine());
      // The window is only deactivated, not destroyed, so it can be shown again.
      if (self->LineWindow) self->LineWindow->set_active(false);
    });
  }
}

}  // namespace game
