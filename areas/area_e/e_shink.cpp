// The sink and its window.
#include "areas/area_e/e_shink.h"

namespace game {

std::vector<ObjectScript::Tap> e_shink::taps() {
  return {{"", [this] { push(kWindow); }}};
}

void e_shink::restore(const std::string&) {
  if (stage() >= kPlatesGoneStage) show(own("osara"), false);
}

void w_e_shink::describe(eng::ClassBuilder<w_e_shink>& c) {
  c.op("OnShow", &w_e_shink::OnShow).op("OnHidden", &w_e_shink::OnHidden);
}

std::vector<ObjectScript::Tap> w_e_shink::taps() {
  if (!key_offered_) return {};
  return {{kKey, [this] { push(kLockWindow); }}};
}

void w_e_shink::OnShow() {
  if (stage() < e_shink::kPlatesGoneStage) say(kPlatesBlock);
}

void w_e_shink::restore(const std::string&) {
  if (stage() < e_shink::kPlatesGoneStage) return;
  show(own("osara"), false);
  // The lock's restore runs in the same frame, in no fixed order; an open box is its to show.
  if (state(kLockKey) == "OPEN" || key_offered_) return;
  key_offered_ = true;
  show(own(kKey), true);
  initAtari();
}

}  // namespace game
