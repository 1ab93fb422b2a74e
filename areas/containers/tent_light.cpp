// The tent light.
#include "areas/containers/tent_light.h"

#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/screen_controller.h"

namespace game {

namespace {

// Spreads one lit-or-dark state through the tent and runs the flame animations. The candle window
// is the source: its `InitTask` turns a state string into a `Torch` or `Dark` call on the
// full-moon picture, the tent screen and itself, and each receiver keeps its own flag or picture.
// The per-frame `update` methods then read only their own flag. The coloured candle stands apart,
// with its own flag set by its own `Torch`.
void set_picture(eng::SceneObject& object, const eng::SpritePtr& sprite) {
  if (auto* image = object.get_component<eng::Image>()) image->sprite = sprite;
}

// Shows frame `toggle` of `frames` (none when the list is shorter) and steps to the next.
void next_frame(eng::SceneObject& object, const std::vector<eng::SpritePtr>& frames, int& toggle) {
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  set_picture(object, toggle >= 0 && static_cast<size_t>(toggle) < frames.size() ? frames[toggle]
                                                                                 : nullptr);
  // The guard avoids a modulo by zero; with three frames `toggle` runs 0, 1, 2, 0.
  if (!frames.empty()) toggle = (toggle + 1) % static_cast<int>(frames.size());
}

}  // namespace

void w_g_rousoku::describe(eng::ClassBuilder<w_g_rousoku>& c) {
  c.field("DarkSprite", &w_g_rousoku::DarkSprite)
      .field("TorchSprite", &w_g_rousoku::TorchSprite)
      .field("AnimSprites", &w_g_rousoku::AnimSprites)
      .field("Animation", &w_g_rousoku::Animation)
      .field("w_g_mangetsu_image", &w_g_rousoku::w_g_mangetsu_image)
      .property("IsTorch", &w_g_rousoku::IsTorch)
      .op("Torch", &w_g_rousoku::Torch)
      .op("Dark", &w_g_rousoku::Dark);
}

void w_g_rousoku::start() {
  w_item_use_common::start();
  if (Animation) Animation->set_active(false);
}

void w_g_rousoku::Select() {
  // Both states are written before `InitTask` runs, so lighting the candle now takes the same path
  // as applying a saved "TORCH".
  setItemState("USED");
  setWinState("TORCH");
  InitTask("TORCH");
}

void w_g_rousoku::InitTask(const std::string& stat) {
  // Any state but "TORCH", the empty one included, means dark.
  const char* method = stat == "TORCH" ? "Torch" : "Dark";
  eng::SceneObject* tent = object_scripts::screen_from_settings(screenController.get(), WinType::G);
  for (eng::SceneObject* target : {w_g_mangetsu_image.get(), tent, &object()}) {
    if (target) eng::send_to_all(*target, method);
  }
}

void w_g_rousoku::Torch() {
  IsTorch = true;
  set_picture(object(), TorchSprite);
}

void w_g_rousoku::Dark() {
  IsTorch = false;
  set_picture(object(), DarkSprite);
}

void w_g_rousoku::update() {
  if (!Animation) return;
  // Compared first, so the object is switched only when the flag has changed, not on every frame.
  if (Animation->active_self() != IsTorch) Animation->set_active(IsTorch);
  if (!IsTorch) return;
  dt += engine().time().delta_time();
  if (dt <= kFlameFrame) return;
  // The surplus is dropped, not carried over: updates of 0.04 s add up to 0.04, 0.08, 0.12, so the
  // picture steps on the third, and at most once per update.
  dt = 0;
  next_frame(*Animation, AnimSprites, toggle);
}

void w_g_mangetsu_image::describe(eng::ClassBuilder<w_g_mangetsu_image>& c) {
  c.inject("gameController", &w_g_mangetsu_image::gameController)
      .field("DarkSprite", &w_g_mangetsu_image::DarkSprite)
      .field("TorchSprite", &w_g_mangetsu_image::TorchSprite)
      .property("IsTorch", &w_g_mangetsu_image::IsTorch)
      .op("Torch", &w_g_mangetsu_image::Torch)
      .op("Dark", &w_g_mangetsu_image::Dark)
      .op("OnShow", &w_g_mangetsu_image::OnShow);
}

void w_g_mangetsu_image::Torch() {
  IsTorch = true;
  set_picture(object(), TorchSprite);
}

void w_g_mangetsu_image::Dark() {
  IsTorch = false;
  set_picture(object(), DarkSprite);
}

void w_g_mangetsu_image::OnShow() {
  // Depends on the candle window having sent `Torch` earlier; until then the flag is false and the
  // line plays at each showing.
  if (!IsTorch && gameController) gameController->SerifShow(kDarkBlock);
}

void w_g_color_candle::describe(eng::ClassBuilder<w_g_color_candle>& c) {
  c.field("CandleSprites", &w_g_color_candle::CandleSprites).op("Torch", &w_g_color_candle::Torch);
}

void w_g_color_candle::InitTask(const std::string& /*stat*/) {
  // Index 6 below needs at least seven entries.
  if (!screenController || screenController->settings.size() < 7) return;
  eng::SceneObject* tent = screenController->settings[6].obj.get();
  eng::SceneObject* candle = tent ? tent->find_child("g_color_candle") : nullptr;
  // Stage 12 still hides the candle and stage 13 shows it; without a game controller it is hidden.
  if (candle) candle->set_active(gameController && gameController->StageNo > 12);
}

void w_g_color_candle::update() {
  // No time is counted before lighting, so the first frame appears more than 0.2 s after `Torch`.
  if (!IsTorch) return;
  dt += engine().time().delta_time();
  if (dt <= kFrame) return;
  dt = 0;
  next_frame(object(), CandleSprites, toggle);
}

}  // namespace game
