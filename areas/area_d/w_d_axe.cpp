// The axe box's window.
#include "areas/area_d/w_d_axe.h"

namespace game {

// Opens the lock from a tap area given as a field or found by name.
void w_d_axe::describe(eng::ClassBuilder<w_d_axe>& c) { c.field("atari", &w_d_axe::atari); }

std::vector<ObjectScript::Tap> w_d_axe::taps() {
  if (!atari) return {};
  return {{kTapArea, [this] { push(kLockWindow); }}};
}

void w_d_axe::start() {
  // taps() is empty while atari is unset.
  if (!atari) atari = object().find_child(kTapArea);
  initAtari();
}

}  // namespace game
