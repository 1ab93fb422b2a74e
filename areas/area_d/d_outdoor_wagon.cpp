// The outdoor wagon and its window.
#include "areas/area_d/d_outdoor_wagon.h"

#include "runtime/stage/controllers/item_controller.h"

namespace game {

std::vector<ObjectScript::Tap> d_outdoor_wagon::taps() {
  auto open = [this] { push(kWindow); };
  return {{"", open}, {"taparea", open}};
}

void d_outdoor_wagon::start() {
  initAtari();
  DeleteObjects.emplace_back(&object());
}

void d_outdoor_wagon::restore(const std::string& stat) {
  if (stat != "AVAILABLE") return;
  if (!itemController) {
    log().error(class_name() + ": no item bar for " + kFirewood);
    return;
  }
  // The delete list holds the wagon from its first frame on; a restore that comes first still
  // takes it away.
  if (DeleteObjects.empty()) DeleteObjects.emplace_back(&object());
  itemController->ItemGet(kFirewood, DeleteObjects, false);
}

std::vector<ObjectScript::Tap> w_d_outdoor_wagon::taps() {
  return {{kTapArea, [this] { push(kLockWindow); }}};
}

void w_d_outdoor_wagon::restore(const std::string& stat) {
  if (stat != "OPEN") return;
  show(own("open"), true);
  show(own("input1"), false);
  show(own("input2"), false);
}

}  // namespace game
