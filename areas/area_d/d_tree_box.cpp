// The tree box and its window.
#include "areas/area_d/d_tree_box.h"

namespace game {

void d_tree_box::describe(eng::ClassBuilder<d_tree_box>& c) {
  c.field("nightsprite", &d_tree_box::nightsprite);
}

std::vector<ObjectScript::Tap> d_tree_box::taps() {
  return {{"", [this] { push(kWindow); }}};
}

void d_tree_box::restore(const std::string&) {
  if (night()) set_picture(&object(), nightsprite);
}

void w_d_tree_box::describe(eng::ClassBuilder<w_d_tree_box>& c) {
  c.field("nightsprite", &w_d_tree_box::nightsprite)
      .op("Check", &w_d_tree_box::Check)
      .op("OnShow", &w_d_tree_box::OnShow)
      .op("OnHidden", &w_d_tree_box::OnHidden);
}

std::vector<ObjectScript::Tap> w_d_tree_box::taps() {
  return {{kTapArea, [this] { Check(); }}};
}

void w_d_tree_box::Check() {
  if (!use_item(kNestBox, kRefusalBlock)) return;
  show(own("add"), true);
  show(page(WinType::D, "d_tree_box/add"), true);
  write(kNestBox, "USED");
  say(kPlacedBlock);
}

// The placed nest box is not shown again in a later stage: only the picture follows the stage.
void w_d_tree_box::restore(const std::string&) {
  if (night()) set_picture(&object(), nightsprite);
}

}  // namespace game
