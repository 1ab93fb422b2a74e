// The driver's door.
#include "stages/area_b/b_car_door.h"

#include "runtime/stage/controllers/game_controller.h"

namespace game {

// Answers whether the door's window opens. door_verdict depends on nothing but its two arguments;
// CheckExec feeds it the current stage and key state and speaks the line, if there is one.
DoorVerdict door_verdict(int stage, const std::string& key3_state) {
  if (stage == 1) return {false, "STAGE1_運転席ロック"};
  if (stage >= 3 && stage <= 8) return {false, "運転席開閉禁止共通"};
  if (stage >= 9 && stage <= 11) {
    if (key3_state == "USED") return {true, ""};
    if (key3_state == "AVAILABLE") return {false, "STAGE9_運転席"};
    return {false, "STAGE9_車鍵なし次回"};
  }
  // Stage 2 and the stages from 12 on end up here.
  return {true, ""};
}

void b_car_door::describe(eng::ClassBuilder<b_car_door>& c) {
  c.op("CheckExec", &b_car_door::CheckExec);
}

bool b_car_door::CheckExec() {
  // No game controller means no refusal and no line.
  if (!gameController) return true;
  const DoorVerdict verdict = door_verdict(stage(), state("item_car_key3"));
  if (!verdict.line.empty()) say(verdict.line);
  return verdict.opens;
}

}  // namespace game
