// The restores of the tarp chain's carried items (the peg, the hammer, the tarp pole): a carried
// item goes back into the bar silently, and the scene's delete list goes for a carried or a
// used one.
#pragma once

#include "runtime/objects/item_common.h"

namespace game {

class tarp_item_restore : public item_common {
  ENGINE_CLASS(tarp_item_restore, item_common)

 public:
  void InitTask(const std::string& stat) override;

 protected:
  tarp_item_restore() = default;
};

class item_peg : public tarp_item_restore {
  ENGINE_CLASS(item_peg, tarp_item_restore)
};
class item_hammer : public tarp_item_restore {
  ENGINE_CLASS(item_hammer, tarp_item_restore)
};
class item_tarp_pole : public tarp_item_restore {
  ENGINE_CLASS(item_tarp_pole, tarp_item_restore)
};

}  // namespace game
