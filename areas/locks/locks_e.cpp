// The sink's locks: the hard case, the lantern case and the stainless box.
#include "areas/locks/locks_e.h"

#include "runtime/data/main_controller.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

using SE = InputBox::SE_TYPE;
// Defines three locks that open in different ways. The hard case writes the state of another
// object and has that object run again, the lantern case swaps one carried item for another, and
// the stainless box changes two children of a referenced object.
constexpr auto E = item_common::WinType::E;

CodeLock::Rule w_e_hard_case_inputbox::rule() const {
  return {{}, {7, 6}, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, std::nullopt};
}
void w_e_hard_case_inputbox::_Inputbox_success() {
  sound_open();
  // The key of the screen object that opens the case, so its next tap shows the open case.
  write("e_hard_case", "OPEN");
  InitTask("OPEN");
  // Runs after the write, so the screen object is brought up to date now and not only at its next
  // restore.
  ExecObjectInit(E, "e_hard_case", "OPEN");
  pop();
}
void w_e_hard_case_inputbox::restore_open() {
  replaceObj("w_e_hard_case", "w_e_hard_case_close", w_open.get());
}

CodeLock::Rule w_e_rantancase_inputbox::rule() const {
  return {{}, {3, 2, 1, 0}, {"A", "B", "C", "D"}, std::nullopt};
}
void w_e_rantancase_inputbox::_Inputbox_success() {
  // The rule names no panel sound, and this lock plays its own here in place of sound_open.
  MainController::PlaySE_mokuzai_btn(engine());
  setState("OPEN");
  UseDependItem("item_rantancase");
  // The lock window is popped before the opened case is received, so the pop cannot act on
  // anything ItemGet puts up.
  pop();
  if (itemController) itemController->ItemGet("item_rantancase_open", {}, true);
}
void w_e_rantancase_inputbox::restore_open() {}

void w_e_stainless_box_inputbox::describe(eng::ClassBuilder<w_e_stainless_box_inputbox>& c) {
  c.field("e_shink", &w_e_stainless_box_inputbox::e_shink);
}
CodeLock::Rule w_e_stainless_box_inputbox::rule() const {
  return {{}, {1, 0, 1}, {"st8_1", "st8_2", "st8_3", "st8_4"}, SE::PANEL};
}
void w_e_stainless_box_inputbox::_Inputbox_success() {
  setState("OPEN");
  InitTask("OPEN");
  pop();
  sound_open();
}
void w_e_stainless_box_inputbox::restore_open() {
  // The object comes from a field, not from a path lookup, so a missing one is logged here and the
  // restore ends with nothing changed.
  eng::SceneObject* sink = e_shink.get();
  if (!sink) {
    log().error(class_name() + ": no object e_shink");
    return;
  }
  show(sink->find_child("open"), true);
  show(sink->find_child("key"), false);
}

}  // namespace game
