// The lantern: filled with fuel, then lit with a match, from the lantern's view or from the
// fuel's and the match's views with the lantern selected. Lit shows in the view and the icon.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "areas/items/uses/item_use_script.h"

namespace game {

class item_rantan : public ItemUseScript {
  ENGINE_CLASS(item_rantan, ItemUseScript)

 public:
  static void describe(eng::ClassBuilder<item_rantan>& c);

  // [0] unlit, [1] lit: the view's picture and the icon's.
  std::vector<eng::SpritePtr> Sprites;
  std::vector<eng::SpritePtr> ItemSprites;

  // Fuel first (untouched or carried), then the match; nothing once both are in.
  std::string TargetItemName() override;
  void Select() override;
  void NotSelect() override;
  void InitTask(const std::string& stat) override;
};

// The fuel or the match used on a selected lantern, which stays in the bar; the close-up then
// shows the lantern with its pictures refreshed.
class LanternSupply : public ItemUseScript {
  ENGINE_CLASS(LanternSupply, ItemUseScript)

 public:
  static void describe(eng::ClassBuilder<LanternSupply>& c);

  eng::Ref<eng::SceneObject> UpItem;

  std::string TargetItemName() override { return "item_rantan"; }
  void Select() override;

 protected:
  LanternSupply() = default;
  CheckKind check_kind() const override { return CheckKind::kKept; }
  bool adds_button() const override { return true; }
  virtual const char* block() const = 0;
};

class item_fuel : public LanternSupply {
  ENGINE_CLASS(item_fuel, LanternSupply)

 protected:
  const char* block() const override { return "STAGE5_オイル使用"; }
  void collect() override { add_window_items(WinType::E, {"w_e_hard_case", "w_e_hard_case_open"}); }
};

class item_match : public LanternSupply {
  ENGINE_CLASS(item_match, LanternSupply)

 protected:
  const char* block() const override { return "STAGE5_マッチ使用"; }
  void collect() override;
};

}  // namespace game
