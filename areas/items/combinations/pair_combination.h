// `PairCombination`: the shape of the close-up views that combine two items by themselves. A
// tap on the view with the partner selected removes the icons in order, writes the states in
// order and hands out the result with the script's delete list; anything else does nothing.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/objects/object_script.h"

namespace game {

class PairCombination : public PlainObjectScript {
  ENGINE_CLASS(PairCombination, PlainObjectScript)

 public:
  struct Pair {
    std::string partner;
    // Icon names removed, each with the use sound or silently.
    std::vector<std::pair<std::string, bool>> removed;
    // Items written "USED", in this order.
    std::vector<std::string> used;
    std::string result;
  };

  static void describe(eng::ClassBuilder<PairCombination>& c);

  void Check();

 protected:
  PairCombination() = default;
  virtual Pair pair() const = 0;
  std::vector<Tap> taps() override { return {{"", [this] { Check(); }}}; }
  // Every carried icon named `item` is removed, with the use sound or silently.
  void remove_icons(const std::string& item, bool sound);
  // The item back into the bar silently, the delete list handed with it, then destroyed.
  void give_back();
};

}  // namespace game
