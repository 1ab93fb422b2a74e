// The rucksack's guard; the others are the plain shape.
#include "areas/locks/guards.h"

#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

bool f_rucksack_inputbox::CheckExec() {
  if (StateCheck() != "OPEN" && upwinController)
    upwinController->push("f_rucksack_inputbox", "w_", true, "", std::string("F"));
  return false;
}

}  // namespace game
