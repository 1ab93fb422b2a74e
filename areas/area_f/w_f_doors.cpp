// The management building's doors.
#include "areas/area_f/w_f_doors.h"

namespace game {

// Shared door logic: door_ supplies the key, texts, state key and room. Check unlocks, Check2
// enters, and restore brings back a door saved as open.
void FDoor::describe(eng::ClassBuilder<FDoor>& c) {
  c.op("Check", &FDoor::Check)
      .op("Check2", &FDoor::Check2)
      .op("OnShow", &FDoor::OnShow)
      .op("OnHidden", &FDoor::OnHidden);
}

std::vector<ObjectScript::Tap> FDoor::taps() {
  return {{kTapArea, [this] { Check(); }}, {"open", [this] { Check2(); }}};
}

void FDoor::Check() {
  if (!use_item(door_.key, door_.refusal)) return;
  show(own("open"), true);
  // An empty text means the door opens without a line.
  if (*door_.opened) say(door_.opened);
  // Lets restore show the door open later.
  write(door_.state_key, "OPEN");
  write(door_.key, "USED");
}

void FDoor::Check2() { push(door_.room); }

void FDoor::restore(const std::string& stat) {
  if (stat != "OPEN") return;
  show(own(kTapArea), false);
  show(own("open"), true);
}

}  // namespace game
