// Restores of the items of the sink (area E): the lantern case, opened or not, and the memo.
#pragma once

#include "areas/items/restores/item_restore.h"

namespace game {

// The lantern case's close-up: its child "atari" opens the case's lock over the close-up.
class item_rantancase : public ItemRestore {
  ENGINE_CLASS(item_rantancase, ItemRestore)

 protected:
  void start() override;
  void collect() override { add_window_item(WinType::E, "w_e_tana"); }
};

class item_rantancase_open : public ItemRestore {
  ENGINE_CLASS(item_rantancase_open, ItemRestore)
};

// Never given back: the memo under the sink is only hidden once taken.
class item_memo_shink : public ItemRestore {
  ENGINE_CLASS(item_memo_shink, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

}  // namespace game
