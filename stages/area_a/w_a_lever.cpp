// The trunk's lever.
#include "stages/area_a/w_a_lever.h"

#include "engine/tween/tween_manager.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Turns the lever with the rebar and then reveals the trunk's inner part. Select blocks input,
// records the rebar as used and starts the rotation; its completion runs Turned, which replaces
// the window stack and lifts the block.
void w_a_lever::describe(eng::ClassBuilder<w_a_lever>& c) {
  c.field("Screw", &w_a_lever::Screw);
}

void w_a_lever::Select() {
  if (DenyScreen) DenyScreen->set_active(true);
  // a_trank reads this state, so its later taps go straight to the opened part.
  if (queryManager) queryManager->UpdObjectData("item_rebar", "USED");
  eng::Ref<w_a_lever> self(this);
  if (!Screw) {
    log().error("w_a_lever: no object Screw");
    // With nothing to rotate, finish at once, or the input block would stay on.
    Turned();
    return;
  }
  engine()
      .service<eng::TweenManager>()
      .local_rotate(*Screw, 0.0f, kTurnSeconds)
      .on_complete([self] {
        if (w_a_lever* lever = self.get()) lever->Turned();
      });
}

void w_a_lever::Turned() {
  if (upwinController) {
    upwinController->popall();
    upwinController->push("w_a_trank_open");
  }
  if (eng::SceneObject* page = ReferenceScreen(WinType::A).get()) {
    if (eng::SceneObject* inner = page->find("a_trunk_open/trank_opened_obj"))
      inner->set_active(true);
  }
  if (DenyScreen) DenyScreen->set_active(false);
}

void w_a_lever::NotSelect() {
  if (gameController) gameController->SerifShow("STAGE9_車レバー");
}

void w_a_lever::Exception() {
  NotSelect();
}

}  // namespace game
