// The tables of screen C.
#include "stages/area_c/c_tables.h"

#include "engine/ui/image.h"

namespace game {

// Shows the accessory box on the table and in its window from two saved states, the lock's and the
// parts'. Each view's restore first sets the dishes that depend on the stage, then calls the
// shared InitTask for the box. The window also takes the chopsticks through its tap area, and
// records them as used.
void AccessoryBoxTable::describe(eng::ClassBuilder<AccessoryBoxTable>& c) {
  c.op("InitTask", &AccessoryBoxTable::InitTask);
}

void AccessoryBoxTable::InitTask(const std::string&) {
  std::vector<eng::SceneObject*> shown;
  for (const auto& child : object().children()) {
    if (child->name() == "opened" || child->name() == parts_child_) shown.push_back(child.get());
  }
  // Everything is hidden first, so any lock state but OPEN leaves the box shut. With OPEN, an
  // empty parts state shows both children, while AVAILABLE or USED leaves just "opened".
  for (eng::SceneObject* child : shown) child->set_active(false);
  if (state("c_accessory_box_inputbox") != "OPEN" || shown.empty()) return;
  const std::string parts = state("item_machine_parts");
  if (parts.empty()) {
    for (eng::SceneObject* child : shown) child->set_active(true);
  } else if (parts == "AVAILABLE" || parts == "USED") {
    // "opened" comes first: the box shows open and empty.
    shown.front()->set_active(true);
    shown.back()->set_active(false);
  }
}

void c_table2::restore(const std::string& stat) {
  if (stage() >= 4) {
    show(own("osara"), true);
    show(window(WinType::C, "w_c_table2/osara"), true);
  }
  InitTask(stat);
}

void w_c_table2::describe(eng::ClassBuilder<w_c_table2>& c) {
  c.field("TableUpBG", &w_c_table2::TableUpBG);
}

void w_c_table2::start() {
  if (stage() >= 7) {
    if (auto* image = get_component<eng::Image>()) image->sprite = TableUpBG;
    show(own("case"), false);
  } else {
    show(own("case"), true);
  }
  PlainObjectScript::start();
}

std::vector<ObjectScript::Tap> w_c_table2::taps() {
  return {{"atari", [this] { Check(); }}};
}

void w_c_table2::restore(const std::string& stat) {
  // From stage 5 the window looks as it does after the chopsticks are placed, by stage alone:
  // their saved state is not read here.
  if (stage() >= 5) {
    show(own("hashi"), true);
    show(own("atari"), false);
  }
  InitTask(stat);
}

void w_c_table2::Check() {
  // A tap without the chopsticks selected changes nothing; past this check they are consumed and
  // end as USED.
  if (!selected_is(kChopsticks)) return;
  consume_carried(kChopsticks);
  if (eng::SceneObject* atari = own("atari")) DeleteObjects.emplace_back(atari);
  show(own("hashi"), true);
  dispose();
  write(kChopsticks, "USED");
}

}  // namespace game
