// The kitchen's locks: the axe case, the hard case on the wagon, the waterproof bag and the
// wooden box.
#include "areas/locks/locks_d.h"

#include "engine/ui/graphic.h"

namespace game {

using SE = InputBox::SE_TYPE;
// Defines four code locks, each as a rule (item states, code, symbol names, panel sound), a
// success step and a restore that shows the opened objects. Three of them store "OPEN" and hand
// over to InitTask; the wooden box writes its key itself and calls its restore directly. Each code
// value, counted from 0, stays below the length of the symbol list beside it, a range to keep when
// either changes.
constexpr auto D = item_common::WinType::D;

CodeLock::Rule d_axe_inputbox::rule() const {
  return {{}, {0, 1, 1, 1, 0, 1}, {"AxBagKeyMark1", "AxBagKeyMark2"}, SE::PANEL};
}
void d_axe_inputbox::_Inputbox_success() {
  setState("OPEN");
  InitTask("OPEN");
  sound_open();
  pop();
}
// The window and the page hold separate "open" objects, so both are shown.
void d_axe_inputbox::restore_open() {
  show(win_obj(D, "w_d_axe/open"), true);
  show(page_obj(D, "d_axe/open"), true);
}

CodeLock::Rule d_hard_case_inputbox::rule() const {
  return {
      {{"item_hashi", "USED"}}, {3, 2}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, SE::PANEL};
}
void d_hard_case_inputbox::_Inputbox_success() {
  setState("OPEN");
  InitTask("OPEN");
  sound_open();
  pop();
}
void d_hard_case_inputbox::restore_open() {
  show(win_obj(D, "w_d_outdoor_wagon/open"), true);
  show(win_obj(D, "w_d_outdoor_wagon/atari"), false);
}

CodeLock::Rule w_d_waterproof_bag_inputbox::rule() const {
  return {{{"item_sponge2", "USED"}},
          {3, 2, 1, 0},
          {"s7_Blue", "s7_Green", "s7_Red", "s7_white"},
          SE::MOKUZAI};
}
void w_d_waterproof_bag_inputbox::_Inputbox_success() {
  setState("OPEN");
  InitTask("OPEN");
  sound_open();
  pop();
}
void w_d_waterproof_bag_inputbox::restore_open() {
  // The opened bag stays on the page, but tapping it no longer opens the lock.
  if (eng::SceneObject* bag = page_obj(D, "d_waterproof_bag_inputbox")) {
    // Turning off the raycast target only stops taps on this graphic; the bag stays visible.
    if (auto* graphic = bag->get_component<eng::Graphic>()) graphic->raycast_target = false;
    show(page_obj(D, "d_waterproof_bag_inputbox/open"), true);
  }
}

CodeLock::Rule w_d_wood_box_inputbox::rule() const {
  return {{{"item_point_memo", "USED"}},
          {2, 5, 7, 3, 0},
          {"st4_A", "st4_B", "st4_C", "st4_J", "st4_L", "st4_N", "st4_T", "st4_U", "st4_W"},
          SE::TETU};
}
void w_d_wood_box_inputbox::_Inputbox_success() {
  // The key is the class name without its leading "w_", spelled out because this lock does not go
  // through setState.
  write("d_wood_box_inputbox", "OPEN");
  sound_open();
  restore_open();
  pop();
}
void w_d_wood_box_inputbox::restore_open() {
  show(win_obj(D, "w_d_wood_box/open"), true);
  show(win_obj(D, "w_d_wood_box/atari"), false);
  show(page_obj(D, "d_wood_box/open"), true);
}

}  // namespace game
