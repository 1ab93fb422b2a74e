// The waterproof bag.
#include "areas/area_d/d_waterproof_bag_inputbox.h"

#include "runtime/stage/controllers/item_controller.h"

namespace game {

void d_waterproof_bag_inputbox::describe(eng::ClassBuilder<d_waterproof_bag_inputbox>& c) {
  c.op("Check", &d_waterproof_bag_inputbox::Check);
}

std::vector<ObjectScript::Tap> d_waterproof_bag_inputbox::taps() {
  return {{"open/atari", [this] { Check(); }}};
}

// Runs on the first frame the bag is shown, so its taps are bound then.
void d_waterproof_bag_inputbox::start() {
  initAtari();
  for (const char* path : {"open/atari", "open/item_water_bottle"}) {
    if (eng::SceneObject* part = own(path)) DeleteObjects.emplace_back(part);
  }
}

void d_waterproof_bag_inputbox::Check() {
  if (!itemController) {
    log().error(class_name() + ": no item bar for " + kBottle);
    return;
  }
  itemController->ItemGet(kBottle, DeleteObjects, true);
}

void d_waterproof_bag_inputbox::restore(const std::string&) {
  if (night()) object().set_active(true);
}

}  // namespace game
