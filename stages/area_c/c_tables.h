// The two tables of screen C. `c_table` (the cooler box's table) has no rules of its own;
// `c_table2` and its window `w_c_table2` show the accessory box on the table, open with the
// machine parts in it or open and empty, from the lock's and the parts' states; the plates lie
// on it from stage 4 and the chopsticks from stage 5, when they are put there.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class c_table : public PlainObjectScript {
  ENGINE_CLASS(c_table, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<c_table>&) {}
};

// The box-and-parts restore both views of the accessory box share.
class AccessoryBoxTable : public PlainObjectScript {
  ENGINE_CLASS(AccessoryBoxTable, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<AccessoryBoxTable>& c);

  // The state argument is not read.
  void InitTask(const std::string& stat);

 protected:
  explicit AccessoryBoxTable(const char* parts_child) : parts_child_(parts_child) {}
  AccessoryBoxTable() = default;

 private:
  const char* parts_child_ = "";
};

class c_table2 : public AccessoryBoxTable {
  ENGINE_CLASS(c_table2, AccessoryBoxTable)

 public:
  c_table2() : AccessoryBoxTable("machine_parts_obj") {}
  static void describe(eng::ClassBuilder<c_table2>&) {}

 protected:
  void restore(const std::string& stat) override;
};

class w_c_table2 : public AccessoryBoxTable {
  ENGINE_CLASS(w_c_table2, AccessoryBoxTable)

 public:
  static constexpr const char* kChopsticks = "item_hashi";

  w_c_table2() : AccessoryBoxTable("item_machine_parts") {}
  static void describe(eng::ClassBuilder<w_c_table2>& c);

  // The table seen at night.
  eng::SpritePtr TableUpBG;

 protected:
  void start() override;
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  void Check();
};

}  // namespace game
