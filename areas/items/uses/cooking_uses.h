// The cooking pairs on the close-up views: bacon and sand maker, meat and frying pan, salmon and
// the gas burner. The foods lie on the camp tables; the kitchen things count from stage 6 only.
#pragma once

#include "areas/items/uses/item_use_script.h"

namespace game {

// A food from the camp tables: its table pick-ups go when it is carried or used.
class TableFood : public ItemUseScript {
  ENGINE_CLASS(TableFood, ItemUseScript)

 protected:
  TableFood() = default;
  void collect() override { add_window_items(WinType::C, {"w_c_table", "w_c_table_open"}); }
};

// A kitchen thing with its pick-up (and that pick-up's second picture) on the kitchen page;
// in stages 1 to 5 they are cleared away whatever the state.
class KitchenThing : public ItemUseScript {
  ENGINE_CLASS(KitchenThing, ItemUseScript)

 protected:
  KitchenThing() = default;
  void apply(const std::string& stat) override;
};

class item_bacon : public TableFood {
  ENGINE_CLASS(item_bacon, TableFood)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_sandmaker", "item_bacon_sandmaker"}};
  }
};

class item_sandmaker : public KitchenThing {
  ENGINE_CLASS(item_sandmaker, KitchenThing)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_bacon", "item_bacon_sandmaker"}};
  }
  void collect() override;
};

class item_meat : public TableFood {
  ENGINE_CLASS(item_meat, TableFood)

 protected:
  std::vector<Recipe> recipes() const override { return {{"item_fry_pan", "item_meat_fry_pan"}}; }
};

class item_fry_pan : public KitchenThing {
  ENGINE_CLASS(item_fry_pan, KitchenThing)

 protected:
  std::vector<Recipe> recipes() const override { return {{"item_meat", "item_meat_fry_pan"}}; }
  void collect() override;
};

class item_salmon : public TableFood {
  ENGINE_CLASS(item_salmon, TableFood)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_gas_burner2", "item_salmon_gas_burner2"}};
  }
};

// The second gas burner is handed out by the stage-6 event, never by its restore: the restore
// only marks it carried once the first burner has lit the fire.
class item_gas_burner2 : public ItemUseScript {
  ENGINE_CLASS(item_gas_burner2, ItemUseScript)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_salmon", "item_salmon_gas_burner2"}};
  }
  bool adds_button() const override { return true; }
  void apply(const std::string& stat) override;
};

}  // namespace game
