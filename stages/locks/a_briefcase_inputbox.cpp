// The briefcase's lock.
#include "stages/locks/a_briefcase_inputbox.h"

#include "engine/ui/graphic.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Checks a five-position colour code and then makes the briefcase's contents takeable. Success
// leaves the coffee body in view and makes it a raycast target, hiding only "atari". InitTask with
// "OPEN" hides both objects instead, so success does not call it.
CodeLock::Rule a_briefcase_inputbox::rule() const {
  return Rule{{{"item_memo_shink", "AVAILABLE"}},
                          {2, 0, 1, 1, 2},
                          {"st8_Blue", "st8_Red", "st8_Yellow"},
                          InputBox::SE_TYPE::PANEL};
}

void a_briefcase_inputbox::_Inputbox_success() {
  setState("OPEN");
  if (upwinController) upwinController->pop();
  sound_open();
  show(page_obj(WinType::A, "a_briefcase/atari"), false);
  if (eng::SceneObject* body = page_obj(WinType::A, "a_briefcase/item_coffe_body")) {
    if (auto* graphic = body->get_component<eng::Graphic>()) graphic->raycast_target = true;
  }
}

void a_briefcase_inputbox::InitTask(const std::string& stat) {
  log().debug("ffffffffff" + stat);
  if (stat != "OPEN") return;
  // Any state other than "OPEN" has returned by now, leaving the page as it was.
  show(page_obj(WinType::A, "a_briefcase/item_coffe_body"), false);
  show(page_obj(WinType::A, "a_briefcase/atari"), false);
}

}  // namespace game
