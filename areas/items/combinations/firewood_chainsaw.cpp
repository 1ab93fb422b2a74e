// The firewood bundle and the chainsaw.
#include "areas/items/combinations/firewood_chainsaw.h"

#include "engine/reflect/class_info.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Hands out what the firewood close-up hides and tidies up at a stage start. `Check` and `Check2`
// do nothing before stage 4; `Check2` gives the chopsticks, then tells the campfire window through
// reflection. The `restore` methods act on the saved state.
void item_firewood2::describe(eng::ClassBuilder<item_firewood2>& c) {
  c.field("ohashi", &item_firewood2::ohashi)
      .op("Check", &item_firewood2::Check)
      .op("Check2", &item_firewood2::Check2);
}

void item_firewood2::Check() {
  if (stage() < kFirstStage || !upwinController) return;
  upwinController->push("b_black_plate", "w_", true, "", std::string("B"));
}

void item_firewood2::Check2() {
  if (stage() < kFirstStage) return;
  // Queued before `ItemGet`, which is handed the delete list.
  if (ohashi) DeleteObjects.push_back(ohashi);
  if (itemController) itemController->ItemGet("item_hashi", DeleteObjects, true);
  say(kChopsticksBlock);
  eng::SceneObject* fire = window(WinType::C, "w_c_fire_pit");
  eng::Component* script = nullptr;
  if (fire) {
    for (const auto& component : fire->components()) {
      // The loop has no break, so the last component of that class would be used.
      if (component->class_name() == "w_c_fire_pit") script = component.get();
    }
  }
  if (!script) {
    log().error("item_firewood2: no script w_c_fire_pit for the chopsticks");
    return;
  }
  // The campfire window's flag is reached by name: its script lives with area C.
  const eng::Property* flag = script->class_info().find_property("isHasiGet");
  // The property, its setter and the setter's own result are checked in turn; a failure is only
  // logged, with the chopsticks already given.
  if (!flag || !flag->set || !flag->set(*script, eng::Value(true)))
    log().error("item_firewood2: w_c_fire_pit.isHasiGet not set");
}

void item_firewood2::restore(const std::string& stat) {
  // A "USED" bundle is not given back.
  if (stat == "AVAILABLE" && itemController)
    itemController->ItemGet(std::string(class_name()), DeleteObjects, false);
}

void item_chainsaw::restore(const std::string& stat) {
  if (stat != "USED" && stat != "AVAILABLE") return;
  if (eng::SceneObject* pickup = window(WinType::F, "w_f2_room/f_chainsaw_open/item_chainsaw"))
    pickup->destroy();
}

}  // namespace game
