// The toolbox's lock.
#include "stages/locks/w_b_toolbox_inputbox.h"

#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

CodeLock::Rule w_b_toolbox_inputbox::rule() const {
  return Rule{{{"item_car_key2", "USED"}}, {0, 1, 2, 2, 1, 0}, {"TBK1", "TBK2", "TBK3"}, std::nullopt};
}

void w_b_toolbox_inputbox::_Inputbox_success() {
  sound_open();
  setState("OPEN");
  // Back into its group under its own name before the rename, so that no window under the old
  // name is left on the stack.
  if (upwinController) upwinController->pop();
  InitTask("OPEN");
  UseDependItem("item_toolbox");
  if (itemController) itemController->ItemGet(std::string("item_toolbox_open"), {}, true);
}

void w_b_toolbox_inputbox::InitTask(const std::string& stat) {
  if (stat != "OPEN") return;
  replaceObj("w_b_toolbox_inputbox", "w_b_toolbox_inputbox_close", w_open.get());
}

}  // namespace game
