// Restores of the items found around the car and the camp (areas A to C): the toolbox and its
// opened form, the three car keys, the tablet and the cut tree.
#pragma once

#include "areas/items/restores/item_restore.h"

namespace game {

// The toolbox's close-up: its child "atari" opens the toolbox lock over the close-up.
class item_toolbox : public ItemRestore {
  ENGINE_CLASS(item_toolbox, ItemRestore)

 protected:
  void start() override;
  void collect() override;
};

class item_toolbox_open : public ItemRestore {
  ENGINE_CLASS(item_toolbox_open, ItemRestore)
};

class item_car_key : public ItemRestore {
  ENGINE_CLASS(item_car_key, ItemRestore)

 protected:
  void collect() override;
};

// Appears once the first car key has opened the trunk: its own state is then written here.
class item_car_key2 : public ItemRestore {
  ENGINE_CLASS(item_car_key2, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

class item_car_key3 : public ItemRestore {
  ENGINE_CLASS(item_car_key3, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

// Taken by a stage event; never given back, only its pick-up in the car door removed.
class item_tablet : public ItemRestore {
  ENGINE_CLASS(item_tablet, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

// Shows the cable in the upstairs room in stage 11, whatever the state.
class item_cuttree : public ItemRestore {
  ENGINE_CLASS(item_cuttree, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

}  // namespace game
