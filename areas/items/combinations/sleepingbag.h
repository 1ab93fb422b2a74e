// The sleeping bag's close-up: a tap turns it over; the spot on either face opens its lock, and
// once the lock is open the same spot takes the sleeping bag out as the opened bag.
#pragma once

#include <vector>

#include "runtime/objects/item_common.h"

namespace game {

class item_sleepingbag : public item_common {
  ENGINE_CLASS(item_sleepingbag, item_common)

 public:
  static constexpr const char* kLockKey = "g_sleepingbag_inputbox";

  static void describe(eng::ClassBuilder<item_sleepingbag>& c);

  eng::Ref<eng::SceneObject> Front;
  eng::Ref<eng::SceneObject> Back;
  int Toggle = 0;
  std::vector<eng::Ref<eng::SceneObject>> Objects;

  void OnClick();
  void OnClick2();
  // Called by the lock when it opens.
  void OpenBag();
  void InitTask(const std::string&) override {}

 protected:
  void start() override;
};

// The items with a close-up and no behaviour of their own.
#define TIVU_PLAIN_ITEM(Name)                \
  class Name : public eng::Behaviour {       \
    ENGINE_CLASS(Name, eng::Behaviour)       \
  };
TIVU_PLAIN_ITEM(item_bag)
TIVU_PLAIN_ITEM(item_gas_burner)
TIVU_PLAIN_ITEM(item_hashi)
TIVU_PLAIN_ITEM(item_ita)
TIVU_PLAIN_ITEM(item_marui_bou)
TIVU_PLAIN_ITEM(item_nebukuro)
TIVU_PLAIN_ITEM(item_tarp_box_open)
TIVU_PLAIN_ITEM(item_wagon_taiya)
#undef TIVU_PLAIN_ITEM

}  // namespace game
