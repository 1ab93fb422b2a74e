// The oil stain's window.
#include "areas/area_e/w_e_abura.h"

namespace game {

// A tap tries the soapy sponge on the stain; success removes the stain and saves the sponge as
// used.
void w_e_abura::describe(eng::ClassBuilder<w_e_abura>& c) { c.op("Check", &w_e_abura::Check); }

const char* w_e_abura::refusal_for(const std::string& selected) {
  if (selected == "item_sponge") return "手洗い場_油汚れ_スポンジ";
  if (selected == "item_detergent") return "手洗い場_油汚れ_石鹸";
  return kDefaultBlock;
}

std::vector<ObjectScript::Tap> w_e_abura::taps() {
  return {{"", [this] { Check(); }}};
}

void w_e_abura::Check() {
  // The refusal is picked from the current selection before use_item runs, and success is needed
  // for everything below.
  if (!use_item(kSoapySponge, refusal_for(selected()), kStain)) return;
  show(page(WinType::E, "e_abura/yogore"), false);
  say(kCleanBlock);
  set_raycast(&object(), false);
  write(kSoapySponge, "USED");
}

}  // namespace game
