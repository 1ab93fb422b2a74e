// The management building's locks: the car, the chainsaw case, the green box, the entrance case
// and the rucksack.
#include "areas/locks/locks_f.h"

#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

using SE = InputBox::SE_TYPE;
// Defines five locks whose success steps differ in what they refresh. The car goes through
// InitTask and its restore, the chainsaw case switches its objects directly, and the green box,
// the entrance case and the rucksack have an empty restore and do their work on success. In each
// of them "OPEN" is written first, so whatever runs again afterwards can read the new state.
constexpr auto F = item_common::WinType::F;

CodeLock::Rule w_f_car_obj_inputbox::rule() const {
  return {{}, {3, 0, 1}, {}, SE::MOKUZAI};
}
void w_f_car_obj_inputbox::_Inputbox_success() {
  setState("OPEN");
  InitTask("OPEN");
  sound_open();
  pop();
}
void w_f_car_obj_inputbox::restore_open() {
  reinit(win_obj(F, "w_f_car_obj"));
  if (eng::SceneObject* room = win_obj(F, "w_f1_room")) {
    // Goes through the direct children only and shows each one bearing either name, skipping empty
    // entries.
    for (const auto& child : room->children()) {
      if (child && (child->name() == "car_open_obj" || child->name() == "rebar_obj"))
        child->set_active(true);
    }
  }
}

CodeLock::Rule w_f_chainsaw_inputbox::rule() const {
  return {{{"item_2f_hako", "USED"}},
          {3, 1, 0, 2},
          {"st10_1", "st10_2", "st10_3", "st10_4", "st10_5", "st10_6"},
          SE::PANEL};
}
// Cutting each "w_" from the class name would give "f_chainsainputbox", a key different from the
// one written here. Success leaves the chainsaw in the opened case; only the restore removes it.
void w_f_chainsaw_inputbox::_Inputbox_success() {
  // Written literally: the removal rule would also cut the "w_" inside "chainsaw".
  write("f_chainsaw_inputbox", "OPEN");
  sound_open();
  show(win_obj(F, "w_f2_room/f_chainsaw_open"), true);
  show(win_obj(F, "w_f2_room/f_chainsaw"), false);
  pop();
}
void w_f_chainsaw_inputbox::restore_open() {
  // At a later stage start the chainsaw inside the opened case is gone with it.
  if (eng::SceneObject* saw = win_obj(F, "w_f2_room/f_chainsaw_open/item_chainsaw"))
    Delobjctes.emplace_back(saw);
  show(win_obj(F, "w_f2_room/f_chainsaw_open"), true);
  show(win_obj(F, "w_f2_room/f_chainsaw"), false);
  // Comes last, after the chainsaw has been put on the list.
  dispose();
}

CodeLock::Rule w_f_greenbox_inputbox::rule() const {
  return {{{"item_catarog", "AVAILABLE"}}, {3, 2, 1, 0}, {}, SE::MOKUZAI};
}
void w_f_greenbox_inputbox::_Inputbox_success() {
  setState("OPEN");
  UseDependItem("item_catarog");
  ExecInitAfterUnlock({"w_f_greenbox", "w_f1_room/f_greenbox"}, F, true);
  pop();
  sound_open();
}
void w_f_greenbox_inputbox::restore_open() {}

CodeLock::Rule w_f_iriguchi_case_inputbox::rule() const {
  return {{}, {0, 5, 2}, {"st9_L0", "st9_L1", "st9_M0", "st9_M1", "st9_S0", "st9_S1"}, SE::MOKUZAI};
}
void w_f_iriguchi_case_inputbox::_Inputbox_success() {
  setState("OPEN");
  sound_open();
  // Without the controller the lock still counts as open; only the change of window is left out.
  if (!upwinController) return;
  // Clears the whole window stack first, so no lock window remains beneath the opened case.
  upwinController->popall();
  upwinController->push("w_f_iriguchi_case_open");
}
void w_f_iriguchi_case_inputbox::restore_open() {}

CodeLock::Rule w_f_rucksack_inputbox::rule() const {
  return {{},
          {8, 2, 1, 4},
          {"st9_1", "st9_2", "st9_3", "st9_4", "st9_5", "st9_6", "st9_7", "st9_8", "st9_9"},
          SE::MOKUZAI};
}
void w_f_rucksack_inputbox::_Inputbox_success() {
  setState("OPEN");
  sound_open();
  // The lock window lies over the rucksack's close-up, so the view is refreshed before the pop
  // uncovers it.
  reinit(closeup_view("item_rucksack"));
  pop();
}
void w_f_rucksack_inputbox::restore_open() {}

}  // namespace game
