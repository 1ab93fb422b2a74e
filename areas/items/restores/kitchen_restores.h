// Restores of the items of the kitchen (area D): the net, the axe, the firewood and the memo.
#pragma once

#include "areas/items/restores/item_restore.h"

namespace game {

// The kitchen's cooking things only count from stage 6: before, the net is cleared away.
class item_net : public ItemRestore {
  ENGINE_CLASS(item_net, ItemRestore)

 protected:
  void collect() override;
  void apply(const std::string& stat) override;
};

// "USED" is the axe's first use (at the firewood space), after which it is still carried; the
// second use ("USED2") ends it.
class item_axe : public ItemRestore {
  ENGINE_CLASS(item_axe, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

class item_firewood : public ItemRestore {
  ENGINE_CLASS(item_firewood, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

class item_point_memo : public ItemRestore {
  ENGINE_CLASS(item_point_memo, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

}  // namespace game
