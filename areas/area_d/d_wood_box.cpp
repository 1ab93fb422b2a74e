// The wood box's window and its opened picture on the page.
#include "areas/area_d/d_wood_box.h"

#include "engine/ui/image.h"

namespace game {

// The window sends taps to the lock and, restored as "OPEN", switches itself and the page to the
// opened look; the page's picture script sets its night sprite again every frame.
std::vector<ObjectScript::Tap> w_d_wood_box::taps() {
  return {{kTapArea, [this] { push(kLockWindow); }}};
}

void w_d_wood_box::restore(const std::string& stat) {
  if (stat != "OPEN") return;
  show(own("open"), true);
  // The lock is done with, so its tap area goes.
  show(own(kTapArea), false);
  show(page(WinType::D, "d_wood_box/open"), true);
}

void d_wood_box_open::describe(eng::ClassBuilder<d_wood_box_open>& c) {
  c.field("NightSprite", &d_wood_box_open::NightSprite);
}

void d_wood_box_open::start() { Image = object().get_component<eng::Image>(); }

void d_wood_box_open::update() {
  if (stage() < AreaObjectScript::kNightStage) return;
  // An object without an Image is skipped.
  if (eng::Image* image = Image.get()) image->sprite = NightSprite;
}

}  // namespace game
