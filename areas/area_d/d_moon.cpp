// The lake's moon and its window.
#include "areas/area_d/d_moon.h"

#include "runtime/stage/controllers/game_controller.h"

namespace game {

void d_moon::describe(eng::ClassBuilder<d_moon>& c) { c.op("CheckExec", &d_moon::CheckExec); }

bool d_moon::CheckExec() {
  if (!gameController || stage() >= kFirstMoonStage) return true;
  say(kNotYetBlock);
  return false;
}

}  // namespace game
