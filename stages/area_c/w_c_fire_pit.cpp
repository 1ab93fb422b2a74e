// The unlit fire pit's window.
#include "stages/area_c/w_c_fire_pit.h"

#include "engine/ui/image.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/flame_frames.h"
#include "stages/area_c/w_c_fire_pit2.h"

namespace game {

// Takes the unlit pit through two taps: Check lays the firewood on "atari", then Check2 lights it
// on "wood" with the burner. Each step consumes the carried item, queues its tap object for
// deletion and stores the item as "USED". Lighting also swaps this window for the burning one,
// updates the pit on the page through the reference found in start(), and fades in the clear
// picture, after which the closing line is spoken.
void w_c_fire_pit::describe(eng::ClassBuilder<w_c_fire_pit>& c) {
  c.field("w_c_fire_pit2obj", &w_c_fire_pit::w_c_fire_pit2obj)
      .property("isHasiGet", &w_c_fire_pit::isHasiGet);
}

void w_c_fire_pit::start() {
  c_fire_pit = page(WinType::C, "c_fire_pit");
  stage4_clear_bg = engine().find("UI/stage4_clear_bg", true);
  if (!stage4_clear_bg) log().error("w_c_fire_pit: no object UI/stage4_clear_bg");
  PlainObjectScript::start();
}

std::vector<ObjectScript::Tap> w_c_fire_pit::taps() {
  return {{"atari", [this] { Check(); }}, {"wood", [this] { Check2(); }}};
}

void w_c_fire_pit::Check() {
  if (!selected_is(kFirewood)) return;
  // While the chopsticks are still in the bundle, the tap leaves before anything is consumed or
  // written, so it can be repeated.
  if (!isHasiGet) {
    // The chopsticks still stick out of the bundle: its close-up shows them.
    if (upitemController) upitemController->open(std::string(kFirewood));
    say(kSplinterBlock);
    return;
  }
  consume_carried(kFirewood);
  if (eng::SceneObject* atari = own("atari")) DeleteObjects.emplace_back(atari);
  dispose();
  if (c_fire_pit) show(c_fire_pit->find_child("wood"), true);
  write(kFirewood, "USED");
  show(own("wood"), true);
}

void w_c_fire_pit::Check2() {
  if (!selected_is(kBurner)) return;
  consume_carried(kBurner);
  if (eng::SceneObject* wood = own("wood")) DeleteObjects.emplace_back(wood);
  dispose();
  write(kBurner, "USED");
  pop();
  push("w_c_fire_pit2");
  if (auto* burning = w_c_fire_pit2obj ? w_c_fire_pit2obj->get_component<w_c_fire_pit2>() : nullptr)
    burning->StartFireAnimation();
  if (auto* pit = c_fire_pit ? c_fire_pit->get_component<game::c_fire_pit>() : nullptr) {
    show(c_fire_pit->find_child("fire"), true);
    show(c_fire_pit->find_child("wood"), false);
    // The page's pit keeps its own burning flag, so it is set together with the swap of its
    // pictures.
    pit->isFire = true;
  }
  if (upwinController) show(upwinController->Back.get(), false);
  if (!stage4_clear_bg) return;
  stage4_clear_bg->set_active(true);
  // The picture starts fully transparent, so that activating it does not show it before the
  // fade-in.
  if (auto* image = stage4_clear_bg->get_component<eng::Image>()) image->color.a = 0;
  eng::Ref<w_c_fire_pit> self(this);
  flame_frames::fade(*stage4_clear_bg, true, [self] {
    if (self) self->say(kLitBlock);
  });
}

}  // namespace game
