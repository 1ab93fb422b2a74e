// The firewood space of the parking place: firewood laid there (from the page or in its window)
// and split with the axe into the bundle `get_item_firewood2` hands out.
#pragma once

#include "runtime/objects/object_script.h"

namespace game {

// The space on page B: a tap with the firewood selected lays it.
class b_firewood_space : public ObjectScript {
  ENGINE_CLASS(b_firewood_space, ObjectScript)

 protected:
  std::vector<Tap> taps() override {
    return {{"", [this] { Check(); }}};
  }

 private:
  void Check();
};

// Its window: "atari" takes the firewood, the laid "firewood" takes the axe.
class w_b_firewood_space : public PlainObjectScript {
  ENGINE_CLASS(w_b_firewood_space, PlainObjectScript)

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  void Check();
  void woodCheck();
};

class get_item_firewood2 : public StandalonePickup {
  ENGINE_CLASS(get_item_firewood2, StandalonePickup)

 protected:
  std::string item_id() const override { return "item_firewood2"; }
  void before_get() override;
  void after_get() override;
};

}  // namespace game
