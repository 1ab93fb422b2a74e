// The firewood space and its window.
#include "stages/area_b/b_firewood.h"

#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {
constexpr const char* kFirewood = "item_firewood";
constexpr const char* kAxe = "item_axe";
constexpr int kGoneFromStage = 7;
}  // namespace

void b_firewood_space::Check() {
  if (!selected_is(kFirewood)) return;
  show(own("firewood"), true);
  // The window shows the laid firewood too, so that the axe can reach it there (the same tap
  // has just opened the window).
  show(window_anywhere(WinType::B, "w_b_firewood_space", "firewood"), true);
  consume_carried(kFirewood);
  write(kFirewood, "USED");
}

std::vector<ObjectScript::Tap> w_b_firewood_space::taps() {
  return {{"atari", [this] { Check(); }}, {"firewood", [this] { woodCheck(); }}};
}

void w_b_firewood_space::Check() {
  if (!selected_is(kFirewood)) return;
  show(own("firewood"), true);
  consume_carried(kFirewood);
  show(page(WinType::B, "b_firewood_space/firewood"), true);
  write(kFirewood, "USED");
}

void w_b_firewood_space::woodCheck() {
  if (!selected_is(kAxe)) return;
  show(own("item_firewood2"), true);
  consume_carried(kAxe);
  show(page(WinType::B, "b_firewood_space/firewood"), false);
  show(own("firewood"), false);
  show(page(WinType::B, "b_firewood_space/firewood2"), true);
  write(kAxe, "USED");
}

void w_b_firewood_space::restore(const std::string&) {
  log().debug("uuuuuuuu" + std::to_string(stage()));
  if (stage() >= kGoneFromStage) show(page(WinType::B, "b_firewood_space"), false);
}

void get_item_firewood2::before_get() {
  if (itemController) itemController->hiddenCloseButton();
}

void get_item_firewood2::after_get() {
  show(page(WinType::B, "b_firewood_space/firewood2"), false);
}

}  // namespace game
