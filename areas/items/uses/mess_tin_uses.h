// The mess-tin family: clams, water and the mess tin make the clam dish by two routes, and the
// mess tin with the water bottle makes cold water.
#pragma once

#include "areas/items/uses/cooking_uses.h"

namespace game {

class item_hamaguri : public TableFood {
  ENGINE_CLASS(item_hamaguri, TableFood)

 protected:
  CheckKind check_kind() const override { return CheckKind::kSeveral; }
  std::vector<Recipe> recipes() const override {
    return {{"item_hangou", "item_hamaguri_hangou"},
            {"item_water_hangou", "item_hamaguri_water_hangou", "USED", "USED", true}};
  }
};

class item_water : public TableFood {
  ENGINE_CLASS(item_water, TableFood)

 protected:
  CheckKind check_kind() const override { return CheckKind::kSeveral; }
  std::vector<Recipe> recipes() const override {
    return {{"item_hangou", "item_water_hangou"},
            {"item_hamaguri_hangou", "item_hamaguri_water_hangou", "USED", "USED", true}};
  }
};

class item_hamaguri_hangou : public ItemUseScript {
  ENGINE_CLASS(item_hamaguri_hangou, ItemUseScript)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_water", "item_hamaguri_water_hangou", "USED", "USED", true}};
  }
};

class item_water_hangou : public ItemUseScript {
  ENGINE_CLASS(item_water_hangou, ItemUseScript)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_hamaguri", "item_hamaguri_water_hangou", "USED", "USED", true}};
  }
};

// The mess tin stays in the bar (and keeps its view) after the clams or the water went in; the
// cold water ("USED2") ends it.
class item_hangou : public ItemUseScript {
  ENGINE_CLASS(item_hangou, ItemUseScript)

 protected:
  CheckKind check_kind() const override { return CheckKind::kSeveral; }
  std::vector<Recipe> recipes() const override {
    return {{"item_hamaguri", "item_hamaguri_hangou"},
            {"item_water", "item_water_hangou"},
            {"item_water_bottle", "item_cold_water", "USED", "USED2"}};
  }
  void collect() override { add(page_object(WinType::D, "item_hangou")); }
  void apply(const std::string& stat) override;
};

class item_water_bottle : public ItemUseScript {
  ENGINE_CLASS(item_water_bottle, ItemUseScript)

 protected:
  bool adds_button() const override { return true; }
  std::vector<Recipe> recipes() const override {
    return {{"item_hangou", "item_cold_water", "USED2", "USED"}};
  }
  void collect() override;
};

// Cold water goes to the campfire; its view takes nothing (its target is a name no item bears).
class item_cold_water : public ItemUseScript {
  ENGINE_CLASS(item_cold_water, ItemUseScript)

 public:
  static constexpr const char* kTarget = "アイテム名";
  std::string TargetItemName() override { return kTarget; }
  void Select() override;

 protected:
  void apply(const std::string& stat) override;
};

}  // namespace game
