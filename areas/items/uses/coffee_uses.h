// The coffee chain on the close-up views: beans and mill, then the filter, then hot water.
#pragma once

#include "areas/items/uses/item_use_script.h"

namespace game {

class ItemCoffeeStep : public ItemUseScript {
  ENGINE_CLASS(ItemCoffeeStep, ItemUseScript)

 protected:
  ItemCoffeeStep() = default;
  bool adds_button() const override { return true; }
};

// The beans and the filter come out of the car trunk: their pick-ups there go when carried.
class item_coffee_bean : public ItemCoffeeStep {
  ENGINE_CLASS(item_coffee_bean, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_coffemill", "item_coffee_bean_coffemill"}};
  }
  void collect() override;
};

class item_filter : public ItemCoffeeStep {
  ENGINE_CLASS(item_filter, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_coffee_bean_coffemill", "item_coffee_bean_coffemill_filter"}};
  }
  void collect() override;
};

// Only the mill's own view marks its two parts used; a carried mill keeps its view.
class item_coffemill : public ItemCoffeeStep {
  ENGINE_CLASS(item_coffemill, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_coffee_bean", "item_coffee_bean_coffemill", "USED", "USED", false,
             {"item_totte", "item_coffe_body"}}};
  }
  void apply(const std::string& stat) override;
};

class item_coffee_bean_coffemill : public ItemCoffeeStep {
  ENGINE_CLASS(item_coffee_bean_coffemill, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_filter", "item_coffee_bean_coffemill_filter"}};
  }
};

class item_coffee_bean_coffemill_filter : public ItemCoffeeStep {
  ENGINE_CLASS(item_coffee_bean_coffemill_filter, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override { return {{"item_hot_water", "item_coffee"}}; }
};

class item_hot_water : public ItemCoffeeStep {
  ENGINE_CLASS(item_hot_water, ItemCoffeeStep)

 protected:
  std::vector<Recipe> recipes() const override {
    return {{"item_coffee_bean_coffemill_filter", "item_coffee"}};
  }
};

}  // namespace game
