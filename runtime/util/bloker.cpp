// Input blocker.
#include "runtime/util/bloker.h"

namespace game {

void Bloker::BlokerShow() {
  object().set_active(true);
}

void Bloker::update() {
  addTime += static_cast<float>(engine().time().delta_time());
  if (addTime < Limitsecound) return;
  object().set_active(false);
  // BlokerShow leaves the timer alone, so without this reset the next block would end on its first
  // update.
  addTime = 0.0f;
}

}  // namespace game
