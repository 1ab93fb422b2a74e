// The two doors of the management building, each opened by its key from the bar and then passed
// through into its room; an opened door ("OPEN") stays open in every later stage.
// `FDoor` is their shape: `w_f_door` opens quietly, `w_f2_door` (the second floor) with a line.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/reflect/class_registry.h"

namespace game {

class FDoor : public AreaObjectScript {
  ENGINE_CLASS(FDoor, AreaObjectScript)

 public:
  // What is particular to a door.
  struct Door {
    const char* key;          // the item that opens it
    const char* state_key;    // the door's own state
    const char* refusal;      // played without the key
    const char* opened;       // played on opening; empty: none
    const char* room;         // the window behind the door
  };

  static void describe(eng::ClassBuilder<FDoor>& c);

  void Check();
  void Check2();
  void OnShow() {}
  void OnHidden() {}

 protected:
  explicit FDoor(Door door) : door_(door) {}
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  Door door_;
};

class w_f_door : public FDoor {
  ENGINE_CLASS(w_f_door, FDoor)

 public:
  w_f_door()
      : FDoor({"item_kanri_key", "f_door", "STAGE9_管理棟ロック", "", "w_f1_room"}) {}
};

class w_f2_door : public FDoor {
  ENGINE_CLASS(w_f2_door, FDoor)

 public:
  w_f2_door()
      : FDoor({"item_2f_key", "f2_door", "STAGE10_管理棟2Fロック", "STAGE10_管理棟2F解除",
               "w_f2_room"}) {}
};

}  // namespace game
