// The code locks of area C.
#include "stages/locks/area_c_locks.h"

#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Gives three locks their item condition and code, and changes the scene once a code is solved.
// Each success handler stores "OPEN" before calling InitTask, which for the tent and the cooler
// box makes the visible change, so an unlock and a later InitTask("OPEN") end in the same picture.
// The accessory box has an empty InitTask and refreshes other objects instead.
void w_c_tent_entrance_key_inputbox::describe(
    eng::ClassBuilder<w_c_tent_entrance_key_inputbox>& c) {
  c.inject("gameController", &w_c_tent_entrance_key_inputbox::gameController);
}

// The code counts symbols from 0: {0, 3, 2, 1} stands for st11_1, st11_4, st11_3, st11_2.
CodeLock::Rule w_c_tent_entrance_key_inputbox::rule() const {
  return Rule{{{"item_tablet", "AVAILABLE"}},
                          {0, 3, 2, 1},
                          {"st11_1", "st11_2", "st11_3", "st11_4", "st11_5"},
                          InputBox::SE_TYPE::PANEL};
}

void w_c_tent_entrance_key_inputbox::_Inputbox_success() {
  setState("OPEN");
  sound_open();
  if (upwinController) upwinController->pop();
  InitTask("OPEN");
  if (gameController) gameController->SerifShow("STAGE11_テント解錠");
}

void w_c_tent_entrance_key_inputbox::InitTask(const std::string& stat) {
  if (stat != "OPEN") return;
  show(page_obj(WinType::C, "c_tent_open"), true);
  show(page_obj(WinType::C, "c_tent_key"), false);
}

void w_c_accessory_box_inputbox::describe(eng::ClassBuilder<w_c_accessory_box_inputbox>& c) {
  c.field("Sprites", &w_c_accessory_box_inputbox::Sprites);
}

// With no address keys, the pictures come from Sprites through own_symbols. The code's highest
// value is 7, so Sprites needs at least eight entries to show it.
CodeLock::Rule w_c_accessory_box_inputbox::rule() const {
  return Rule{{{"item_markplate", "USED"}}, {7, 3, 7, 4}, {}, InputBox::SE_TYPE::PANEL};
}

void w_c_accessory_box_inputbox::_Inputbox_success() {
  sound_open();
  setState("OPEN");
  InitTask("OPEN");
  // The table and its window show the opened box.
  ExecInitAfterUnlock({"w_c_table2"}, WinType::C, true);
  ExecInitAfterUnlock({"c_table2"}, WinType::C, false);
  if (upwinController) upwinController->pop();
}

CodeLock::Rule w_c_cooler_box_inputbox::rule() const {
  return Rule{{{"item_detergent", "AVAILABLE"}}, {1, 1, 0, 1, 0}, {}, InputBox::SE_TYPE::PANEL};
}

void w_c_cooler_box_inputbox::_Inputbox_success() {
  sound_open();
  setState("OPEN");
  InitTask("OPEN");
  if (upwinController) upwinController->pop();
}

void w_c_cooler_box_inputbox::InitTask(const std::string& stat) {
  if (stat != "OPEN") return;
  // The second name is built from the first: "w_c_table" gives "w_c_table_close".
  replaceObj(TargetBox, std::string(TargetBox) + "_close", w_open.get());
}

void c_accessory_box_inputbox::describe(eng::ClassBuilder<c_accessory_box_inputbox>& c) {
  c.op("CheckExec", &c_accessory_box_inputbox::CheckExec)
      .op("StateCheck", &c_accessory_box_inputbox::StateCheck);
}

std::string c_accessory_box_inputbox::StateCheck() {
  // Without a query manager the state is empty, which CheckExec takes as not open.
  return queryManager ? queryManager->GetObjectData("c_accessory_box_inputbox") : std::string();
}

}  // namespace game
