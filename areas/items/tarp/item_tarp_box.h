// `item_tarp_box`: the tarp box's close-up. The first tap opens the box; each tap on the opened
// box hands out the next packed part (peg, pole, tarp body); once all three are carried the box
// leaves the bar.
#pragma once

#include <array>

#include "runtime/objects/item_common.h"

namespace game {

class item_tarp_box : public item_common {
  ENGINE_CLASS(item_tarp_box, item_common)

 public:
  // The packed parts, in the order they come out.
  static constexpr std::array<const char*, 3> kParts = {"item_peg", "item_pole", "item_tarp_body"};

  void InitTask(const std::string& stat) override;

 protected:
  void start() override;

 private:
  void Open();
  void TakePart();
  bool carried(const char* item) const;
};

}  // namespace game
