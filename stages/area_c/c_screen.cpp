// The screen of area C.
#include "stages/area_c/c_screen.h"

#include "engine/ui/image.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace {
// Sets the area's buttons, its way forward and its night look from the stage number, which counts
// as 0 without a game controller. The buttons are set on each showing of the screen, while the
// night look is applied when the script is attached. A forward move is decided separately in
// ShouldMove.
void show(const eng::Ref<eng::SceneObject>& button, bool shown) {
  if (button) button->set_active(shown);
}
}  // namespace

void C::describe(eng::ClassBuilder<C>& c) {
  c.field("NightSprite", &C::NightSprite)
      .op("Kataduke", &C::Kataduke)
      .op("Kataduke2", &C::Kataduke2);
}

int C::stage() const {
  return gameController ? gameController->StageNo : 0;
}

void C::OnShowScreen() {
  ScreenController* pager = screenController.get();
  if (!pager) return;
  pager->MoveMode = ScreenController::CenterMoveMode::Forward;
  show(pager->LeftBtn, true);
  show(pager->RightBtn, stage() >= 3);
  show(pager->BottomBtn, stage() >= 5);
}

// Stage 10 gets only a spoken line, stage 11 opens the key input and still refuses the move, and
// stage 12 passes. The rain is switched off only on the path that allows the move.
bool C::ShouldMove() {
  const int n = stage();
  if (n < kTentLockStage) {
    if (gameController) gameController->SerifShow("テント禁止共通");
    return false;
  }
  if (n == kTentLockStage) {
    if (upwinController) upwinController->push("c_tent_entrance_key_inputbox", "w_");
    return false;
  }
  if (gameController) gameController->RainActive(false);
  return true;
}

void C::OnAttachScript() {
  if (stage() < kNightStage) return;
  auto* image = get_component<eng::Image>();
  if (!image) return;
  image->sprite = NightSprite;
  Kataduke();
  Kataduke2();
}

void C::Kataduke() {
  for (const char* name : {"c_tarp_built", "d_axe", "lantern_obj", "c_lantern_light", "recipe3"}) {
    // Names with no matching child are skipped, so the list may hold things this screen lacks.
    if (eng::SceneObject* child = object().find_child(name)) engine().destroy(*child);
  }
}

void C::Kataduke2() {
  eng::SceneObject* ground = object().find_child("c_tarp_ground");
  // Alpha 0 hides the picture but leaves the object active, unlike the things destroyed above.
  if (auto* image = ground ? ground->get_component<eng::Image>() : nullptr) image->color.a = 0;
}

}  // namespace game
