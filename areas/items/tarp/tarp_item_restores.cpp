// The restores of the tarp chain's carried items.
#include "areas/items/tarp/tarp_item_restores.h"

#include "runtime/stage/controllers/item_controller.h"

namespace game {

void tarp_item_restore::InitTask(const std::string& stat) {
  if (stat == "AVAILABLE") {
    if (itemController) itemController->ItemGet(class_name(), Delobjctes, false);
    dispose();
  } else if (stat == "USED") {
    dispose();
  }
}

}  // namespace game
