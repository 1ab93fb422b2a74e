// The items that combine by themselves in the close-up: burner parts with the gas body (the gas
// burner), the coffee body with the handle (the coffee mill), the detergent with the sponge
// (the washing sponge), and the washing sponge that wipes the memo.
#pragma once

#include "areas/items/combinations/pair_combination.h"

namespace game {

class item_burner_parts : public PairCombination {
  ENGINE_CLASS(item_burner_parts, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_gas_body",
            {{"item_burner_parts", true}, {"item_gas_body", false}},
            {"item_gas_body", "item_burner_parts"},
            "item_gas_burner"};
  }
  void restore(const std::string& stat) override;
};

class item_gas_body : public PairCombination {
  ENGINE_CLASS(item_gas_body, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_burner_parts",
            {{"item_burner_parts", true}, {"item_gas_body", false}},
            {"item_gas_body", "item_burner_parts"},
            "item_gas_burner"};
  }
  void restore(const std::string& stat) override;
};

// The two mill parts keep their states; the mill's own view marks them used later.
// It has no restore: the briefcase's pick-up looks after itself.
class item_coffe_body : public PairCombination {
  ENGINE_CLASS(item_coffe_body, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_totte", {{"item_totte", true}, {"item_coffe_body", true}}, {}, "item_coffemill"};
  }
};

// The handle's view goes once the mill is put together from it.
class item_totte : public PairCombination {
  ENGINE_CLASS(item_totte, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_coffe_body", {{"item_coffe_body", true}, {"item_totte", true}}, {},
            "item_coffemill"};
  }
  void start() override;
  void restore(const std::string& stat) override;
};

// Lies by the sink in stage 6.
class item_detergent : public PairCombination {
  ENGINE_CLASS(item_detergent, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_sponge",
            {{"item_detergent", true}, {"item_sponge", true}},
            {"item_sponge", "item_detergent"},
            "item_sponge2"};
  }
  void restore(const std::string& stat) override;
};

// Lies by the sink in stage 7.
class item_sponge : public PairCombination {
  ENGINE_CLASS(item_sponge, PairCombination)

 protected:
  Pair pair() const override {
    return {"item_detergent",
            {{"item_detergent", true}, {"item_sponge", true}},
            {"item_sponge", "item_detergent"},
            "item_sponge2"};
  }
  void restore(const std::string& stat) override;
};

// The washing sponge wipes the memo clean: the memo is used up, the sponge stays in the bar but
// its view is gone. Once used on the greasy sink, that sink stays clean.
class item_sponge2 : public PlainObjectScript {
  ENGINE_CLASS(item_sponge2, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<item_sponge2>& c);
  void Check();

 protected:
  std::vector<Tap> taps() override { return {{"", [this] { Check(); }}}; }
  void start() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
