// A stand-in for the front area's screen script `C`, registered only when no other script of
// that name is: it lets the front area take taps (its rows' triggers and state hand-over come
// from the area-screen base) until its own screen script is in the build. Move buttons: left
// always, right from stage 3, back from stage 5.
#pragma once

#include "runtime/objects/abcdefg.h"
#include "runtime/objects/area_screen_looks.h"
#include "runtime/stage/controllers/game_controller.h"

namespace eng {
class ClassRegistry;
}

namespace game::stand_in {

class C : public ABCDEFG {
  ENGINE_CLASS(C, ABCDEFG)

 public:
  void OnShowScreen() override {
    const int stage = gameController ? gameController->StageNo : 0;
    area_looks::move_buttons(screenController.get(), true, stage >= 3, stage >= 5);
  }
};

}  // namespace game::stand_in

namespace game {
// Adds the stand-in unless a class named "C" is registered already; call it after every other
// registration.
void register_area_c_stand_in(eng::ClassRegistry& registry);
}  // namespace game
