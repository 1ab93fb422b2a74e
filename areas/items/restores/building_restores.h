// Restores of the items of the management building (area F).
#pragma once

#include "engine/core/engine.h"
#include "areas/items/restores/item_restore.h"

namespace game {

class item_rebar : public ItemRestore {
  ENGINE_CLASS(item_rebar, ItemRestore)

 protected:
  void collect() override;
};

// The rucksack's close-up shows it opened, with the car key inside, once its lock is open; the
// lock runs `InitTask` with the empty text to show that at once.
class item_rucksack : public ItemRestore {
  ENGINE_CLASS(item_rucksack, ItemRestore)

 public:
  static void describe(eng::ClassBuilder<item_rucksack>& c);
  eng::Ref<eng::SceneObject> Opened;
  eng::Ref<eng::SceneObject> CarKey;

 protected:
  void collect() override;
  void apply(const std::string& stat) override;
};

class item_2f_hako : public ItemRestore {
  ENGINE_CLASS(item_2f_hako, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

class item_cable : public ItemRestore {
  ENGINE_CLASS(item_cable, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

class item_kanri_key : public ItemRestore {
  ENGINE_CLASS(item_kanri_key, ItemRestore)

 protected:
  void collect() override;
  void apply(const std::string& stat) override;
};

// The second-floor key lies in the ground-floor room in stage 10 only.
class item_2f_key : public ItemRestore {
  ENGINE_CLASS(item_2f_key, ItemRestore)

 protected:
  void apply(const std::string& stat) override;
};

}  // namespace game
