// `b_car_door`: the driver's door. Whether its window opens, and the line shown when it does not,
// follow the stage and, in stages 9 to 11, the third car key.
#pragma once

#include "runtime/objects/object_script.h"

namespace game {

struct DoorVerdict {
  bool opens = true;
  std::string line;  // empty: none
};
// The door's answer in `stage` with the third key in `key3_state`.
DoorVerdict door_verdict(int stage, const std::string& key3_state);

class b_car_door : public PlainObjectScript {
  ENGINE_CLASS(b_car_door, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<b_car_door>& c);
  // True lets the window open.
  bool CheckExec();
};

}  // namespace game
