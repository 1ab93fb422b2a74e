// The second-floor room.
#include "areas/area_f/w_f2_room.h"

namespace game {

// A tap on the chainsaw case opens its lock window; showing and hiding the room do nothing more.
void w_f2_room::describe(eng::ClassBuilder<w_f2_room>& c) {
  c.op("OnShow", &w_f2_room::OnShow).op("OnHidden", &w_f2_room::OnHidden);
}

std::vector<ObjectScript::Tap> w_f2_room::taps() {
  return {{"f_chainsaw", [this] { push(kLockWindow); }}};
}

}  // namespace game
