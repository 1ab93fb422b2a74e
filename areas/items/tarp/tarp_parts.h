// `item_pole` and `item_tarp_body`: the close-ups of the two tarp parts. A tap on one while the
// other is selected joins them into the tarp pole.
#pragma once

#include "runtime/objects/item_common.h"

namespace game {

class tarp_part : public item_common {
  ENGINE_CLASS(tarp_part, item_common)

 public:
  // A carried part goes back into the bar silently; a used one leaves nothing.
  void InitTask(const std::string& stat) override;

 protected:
  tarp_part() = default;
  void start() override;
  virtual const char* partner() const = 0;

 private:
  void Check();
};

class item_pole : public tarp_part {
  ENGINE_CLASS(item_pole, tarp_part)

 protected:
  const char* partner() const override { return "item_tarp_body"; }
};

class item_tarp_body : public tarp_part {
  ENGINE_CLASS(item_tarp_body, tarp_part)

 protected:
  const char* partner() const override { return "item_pole"; }
};

}  // namespace game
