// The engine keyhole and its window.
#include "stages/area_b/b_car_keyhole.h"

#include "frontend/sound/sound_manager.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Starts the engine with its key and keeps the keyhole's window shut afterwards. The two classes
// meet in the state of item_car_key2: the window's Select writes USED, and the page's script reads
// it to refuse the window and speak the running line.
void b_car_keyhole::describe(eng::ClassBuilder<b_car_keyhole>& c) {
  c.op("PrepareTask", &b_car_keyhole::PrepareTask).op("CheckExec", &b_car_keyhole::CheckExec);
}

void b_car_keyhole::PrepareTask() {
  if (engine_running()) say("STAGE2_エンジン始動");
}

bool b_car_keyhole::CheckExec() {
  return !engine_running();
}

void w_b_car_keyhole::InitTask(const std::string& stat) {
  // The delete list holds the window itself (from `Init`).
  if (stat == kRunning) dispose();
}

void w_b_car_keyhole::Select() {
  if (gameController) gameController->SerifShow("STAGE2_エンジンキー使用");
  if (upwinController) upwinController->pop();
  if (queryManager) queryManager->UpdObjectData("item_car_key2", "USED");
  setWinState(kRunning);
  // Goes through the same path as a start with the state START, so the window is disposed of now
  // too.
  InitTask(kRunning);
  ExecObjectInit(WinType::A, "a_breaklamp", "ON");
  SoundManager::Instance(engine()).playSE("car_se", 0);
}

}  // namespace game
