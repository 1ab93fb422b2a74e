// The tree box in the kitchen, where the nest box goes. `d_tree_box`, on the page, opens its
// window; `w_d_tree_box`, the window, takes the nest box from the bar and shows it placed, in the
// window and on the page. Both take their night picture from stage 7.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"

namespace game {

class d_tree_box : public AreaObjectScript {
  ENGINE_CLASS(d_tree_box, AreaObjectScript)

 public:
  static constexpr const char* kWindow = "w_d_tree_box";

  d_tree_box() = default;
  static void describe(eng::ClassBuilder<d_tree_box>& c);

  eng::SpritePtr nightsprite;

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

class w_d_tree_box : public AreaObjectScript {
  ENGINE_CLASS(w_d_tree_box, AreaObjectScript)

 public:
  static constexpr const char* kNestBox = "item_2f_hako";
  static constexpr const char* kPlacedBlock = "STAGE10_鳥の巣設置";
  static constexpr const char* kRefusalBlock = "鳥の巣";

  w_d_tree_box() = default;
  static void describe(eng::ClassBuilder<w_d_tree_box>& c);

  eng::SpritePtr nightsprite;

  void Check();
  void OnShow() {}
  void OnHidden() {}

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
