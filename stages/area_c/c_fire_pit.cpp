// The campfire on screen C.
#include "stages/area_c/c_fire_pit.h"

#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "stages/area_c/w_c_fire_pit3.h"

namespace game {

// Keeps the campfire's look and the window a tap opens in step through isFire and isFire2. restore
// sets them from the stage, the registered operations Fire and Fire2 switch between the two fires,
// and Check pushes the window the flags select.
void c_fire_pit::describe(eng::ClassBuilder<c_fire_pit>& c) {
  c.property("isFire", &c_fire_pit::isFire)
      .property("isFire2", &c_fire_pit::isFire2)
      .op("CheckExec", &c_fire_pit::CheckExec)
      .op("Fire2", &c_fire_pit::Fire2)
      .op("Fire", &c_fire_pit::Fire)
      .op("HotWater", &c_fire_pit::HotWater)
      .op("OnShow", &c_fire_pit::OnShow);
}

std::string c_fire_pit::window_for_tap() const {
  // Asked first because Fire2 leaves isFire set: after Fire and then Fire2 both are true, and the
  // second fire's window must win.
  if (isFire2) return "w_c_fire_pit3";
  if (isFire) return "w_c_fire_pit2";
  return "w_c_fire_pit";
}

std::vector<ObjectScript::Tap> c_fire_pit::taps() {
  return {{"", [this] { Check(); }}};
}

void c_fire_pit::Check() {
  push(window_for_tap());
}

void c_fire_pit::restore(const std::string&) {
  const int n = stage();
  // Stages 8 and 9 have the second fire, 5 to 7 and 10 onwards the first; below 5 nothing is
  // changed.
  if (n == 8 || n == 9) {
    show(own("fire2"), true);
    isFire2 = true;
    HotWater(true);
    // The pot shows on the cooking window wherever it waits, open or parked.
    for (eng::SceneObject* holder :
         {upwinController ? upwinController->Show.get() : nullptr, window(WinType::C, "")}) {
      // Either holder can be null, for instance without a window controller.
      if (!holder) continue;
      for (const auto& child : holder->children()) {
        if (auto* cooking = child->get_component<w_c_fire_pit3>())
          show(cooking->hot_water.get(), true);
      }
    }
  } else if ((n >= 5 && n <= 7) || n >= 10) {
    show(own("fire"), true);
    isFire = true;
  }
}

void c_fire_pit::Fire2() {
  isFire2 = true;
  show(own("fire"), false);
  show(own("fire2"), true);
}

void c_fire_pit::Fire() {
  isFire = true;
  // Without this reset window_for_tap would go on choosing w_c_fire_pit3.
  isFire2 = false;
  show(own("fire"), true);
  show(own("fire2"), false);
}

void c_fire_pit::HotWater(bool shown) {
  if (eng::SceneObject* pot = object().find_child("hot_water")) pot->set_active(shown);
}

void c_fire_pit::OnShow() {
  log().debug("OnShow");
}

}  // namespace game
