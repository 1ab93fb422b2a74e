// Persistent settings object.
#include "runtime/data/main_controller.h"

#include "engine/assets/bundles.h"
#include "frontend/sound/sound_manager.h"

namespace game {

// Loads the resource bundle through the bundle service and maps each sound shortcut to a fixed
// effect name. Start-up and loadResource share load_bundle, so whichever runs second finds the
// bundle present and returns.
void MainController::loadResource(eng::Engine& engine) {
  Instance(engine).load_bundle();
}

eng::Bundle* MainController::myresources() const {
  return engine().service<eng::Bundles>().get(kBundleName);
}

void MainController::load_bundle() {
  // Both tests are needed: the flag is also set after a failed load, so testing it alone would
  // stop a later call from trying again.
  if (assetBundleComplete && myresources()) return;
  // A missing file is logged by the bundle service; the boot then refuses to mark the set-up done.
  if (engine().service<eng::Bundles>().load(kBundleName)) log().debug("アセットバンドル読み込んだ");
  assetBundleComplete = true;
}

void MainController::play_se(eng::Engine& engine, const char* name) {
  SoundManager::Instance(engine).playSE(name, 0);
}

void MainController::PlaySE_mokuzai_btn(eng::Engine& engine) {
  play_se(engine, "hako_open2");
}
void MainController::PlaySE_mokuzai_open(eng::Engine& engine) {
  play_se(engine, "hako_open");
}
void MainController::PlaySE_panel_btn(eng::Engine& engine) {
  play_se(engine, "pura_btn");
}
// Plays the same effect as PlaySE_panel_btn, so replacing that sound changes both buttons.
void MainController::PlaySE_tetu_btn(eng::Engine& engine) {
  play_se(engine, "pura_btn");
}
void MainController::PlaySE_UI_btn(eng::Engine& engine) {
  play_se(engine, "serif_tap");
}
void MainController::PlaySE_UI_keybord(eng::Engine& engine) {
  play_se(engine, "keyboard1");
}
void MainController::PlaySE_UI_faild(eng::Engine& engine) {
  play_se(engine, "stage10_err");
}

}  // namespace game
