// The trunk's keyhole.
#include "stages/area_a/a_trunk_keyhole_atari.h"

#include "engine/ui/image.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {
// Decides from the stage and the selected item whether a tap on the keyhole opens the trunk or
// only brings a line. Check picks the branch. Both opening paths settle the key first, then swap
// the keyhole for the open trunk on page A through show_open_trunk, and pop the window last.
constexpr const char* kCarKey = "item_car_key";
constexpr const char* kNightKey = "item_car_key3";
constexpr int kNightStage = 9;
}  // namespace

void a_trunk_keyhole_atari::describe(eng::ClassBuilder<a_trunk_keyhole_atari>& c) {
  c.field("TrunkOpenNight", &a_trunk_keyhole_atari::TrunkOpenNight);
}

void a_trunk_keyhole_atari::Check() {
  // Stage 9 returns before the ordinary key is looked at, so item_car_key selected there only
  // brings a line.
  if (stage() == kNightStage) {
    if (selected_is(kNightKey)) {
      OpenAtNight();
    } else {
      // AVAILABLE but not selected gives the ordinary locked line; every other state gives the
      // stage-9 line.
      say(state(kNightKey) == "AVAILABLE" ? "車の鍵ロック" : "STAGE9_車鍵なし次回");
    }
    return;
  }
  if (selected_is(kCarKey)) {
    OpenWithCarKey();
  } else {
    say(stage() == 1 ? "STAGE1_車ロック" : "車の鍵ロック");
  }
}

void a_trunk_keyhole_atari::OpenAtNight() {
  object_scripts::use_depend_item(queryManager.get(), itemController.get(), kNightKey, "USED");
  if (eng::SceneObject* trunk = page(WinType::A, "a_trunk_open")) {
    if (auto* image = trunk->get_component<eng::Image>()) image->sprite = TrunkOpenNight;
  }
  show_open_trunk({"a_car_sticker", "a_spare_tire", "a_trunk_open/item_tarp_box"});
  pop();
}

void a_trunk_keyhole_atari::OpenWithCarKey() {
  // The key is used, yet its icon stays in the bar.
  if (itemController) {
    for (const auto& box : itemController->ItemBoxs) {
      // A box can be null or lack this icon; such boxes are passed over.
      eng::SceneObject* icon = box ? box->find_child(kCarKey) : nullptr;
      if (icon) itemController->ItemUsedWithoutConsume(icon);
    }
  }
  // The states are written outside the controller check, so the trunk counts as open even without
  // an item bar.
  write("a_trunk_keyhole", "OPEN");
  write(kCarKey, "USED");
  // The inner part is hidden here and the tarp box left alone; the stage-9 path does the reverse.
  show_open_trunk({"a_car_sticker", "a_spare_tire", "a_trunk_open/trank_opened_obj"});
  pop();
}

void a_trunk_keyhole_atari::show_open_trunk(std::initializer_list<const char*> hidden) {
  show(page(WinType::A, "a_trunk_keyhole"), false);
  show(page(WinType::A, "a_trunk_open"), true);
  for (const char* part : hidden) show(page(WinType::A, part), false);
}

}  // namespace game
