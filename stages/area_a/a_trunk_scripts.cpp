// The plain scripts of the car's back.
#include "stages/area_a/a_trunk_scripts.h"

#include "runtime/objects/area_screen_looks.h"

namespace game {

// Brings the car's back into line with the stage. trunk_look turns the stage into two flags, which
// a_trunk_open applies to the page, while in stage 2 the cover parts hide themselves. Stage 2
// gives only `open`, stage 12 gives both flags and stage 5 gives neither.
TrunkLook trunk_look(int stage) {
  if (stage == 2) return {true, false};
  if (stage >= 10 && stage <= 13) return {true, true};
  return {};
}

void a_briefcase::describe(eng::ClassBuilder<a_briefcase>& c) {
  c.op("OnShow", &a_briefcase::OnShow).op("OnHidden", &a_briefcase::OnHidden);
}

std::vector<ObjectScript::Tap> a_briefcase::taps() {
  return {{"atari", [this] { push("w_a_briefcase_inputbox"); }}};
}

void a_trunk_cover_part::restore(const std::string&) {
  if (stage() == 2) show(&object(), false);
}

void a_trunk_open::describe(eng::ClassBuilder<a_trunk_open>& c) {
  c.field("NightSprite", &a_trunk_open::NightSprite);
}

void a_trunk_open::start() {
  PlainObjectScript::start();
  area_looks::night_picture(object(), NightSprite, stage());
}

void a_trunk_open::restore(const std::string&) {
  const TrunkLook look = trunk_look(stage());
  if (!look.open) return;
  show(&object(), true);
  show(own("item_tarp_box"), false);
  // Stage 2 ends here, since the cover parts see to themselves; in stages 10 to 13 they stay put
  // unless hidden below.
  if (!look.inner_open) return;
  for (const char* part : {"a_trunk_keyhole", "a_car_sticker", "a_spare_tire"}) {
    show(page(WinType::A, part), false);
  }
  show(page(WinType::A, "a_trunk_open/trank_opened_obj"), true);
}

}  // namespace game
