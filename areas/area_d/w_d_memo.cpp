// The memo board's window.
#include "areas/area_d/w_d_memo.h"

namespace game {

// Pins the selected memo to the board and saves that, so a later restore can show it again.
void w_d_memo::describe(eng::ClassBuilder<w_d_memo>& c) { c.op("Check", &w_d_memo::Check); }

std::vector<ObjectScript::Tap> w_d_memo::taps() {
  return {{kTapArea, [this] { Check(); }}};
}

void w_d_memo::Check() {
  // Any other selection is ignored silently, which is why use_item gets an empty refusal.
  if (selected() != kMemo) return;
  show(own(kMemo), true);
  use_item(kMemo, "");
  show(page(WinType::D, "d_memo/set_memo"), true);
  write(kMemo, "USED");
  write(kBoardKey, "USED");
}

void w_d_memo::restore(const std::string& stat) {
  if (stat != "USED") return;
  show(page(WinType::D, "d_memo/set_memo"), true);
  show(own(kMemo), true);
}

}  // namespace game
