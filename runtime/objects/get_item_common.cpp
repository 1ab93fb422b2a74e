// The pick-up base: the delete list, the carry limit and the helpers.
#include "runtime/objects/get_item_common.h"

#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace scripts = object_scripts;

namespace {
// Gives pick-up scripts their delete list, a carry limit and shortcuts to the shared object-script
// helpers. `start` runs `Dependencies`, so the list holds the script's own object from then on.
// The base never applies the limit itself: its `ShouldTask` lets the pick-up proceed, and a member
// that wants the limit has to call `TemochiCheck`.
constexpr size_t kCarryLimit = 10;
}

void get_item_common::describe(eng::ClassBuilder<get_item_common>& c) {
  c.inject("itemController", &get_item_common::itemController)
      .inject("upitemController", &get_item_common::upitemController)
      .inject("upwinController", &get_item_common::upwinController)
      .inject("screenController", &get_item_common::screenController)
      .inject("QueryManager", &get_item_common::queryManager)
      .inject("gameController", &get_item_common::gameController)
      .inject("Screens", &get_item_common::Screens)
      .property("DeleteObjects", &get_item_common::DeleteObjects)
      .op("OptionalTask", &get_item_common::OptionalTask)
      .op("ShouldTask", &get_item_common::ShouldTask);
}

void get_item_common::OptionalTask() {
  log().debug("OptionalTask");
}

void get_item_common::Dependencies() {
  // Appends, so entries already in the list stay. An override that does not call this base leaves
  // the script's own object out of the list.
  DeleteObjects.emplace_back(&object());
}

bool get_item_common::TemochiCheck() {
  size_t carried = 0;
  // Every direct child of a box counts as one icon, and a null box counts as zero. Boxes holding 4
  // and 5 give 9, which passes; 5 and 5 give 10, which is refused.
  for (const auto& box : itemController->ItemBoxs) carried += box ? box->child_count() : 0;
  if (carried < kCarryLimit) return true;
  if (gameController) gameController->SerifShow(kHandLimitBlock);
  return false;
}

void get_item_common::UseDependItem(const std::string& name) {
  scripts::use_depend_item(queryManager.get(), itemController.get(), name, "USED");
}

void get_item_common::SafetyItemUse(const std::string& itemName) {
  scripts::safety_item_use(itemController.get(), itemName);
}

eng::Ref<eng::SceneObject> get_item_common::GetScreenObject(WinType type,
                                                            const std::string& name) const {
  return scripts::screen_object(Screens, type, name);
}

eng::Ref<eng::SceneObject> get_item_common::ReferenceWindow(WinType type,
                                                            const std::string& parentName) const {
  return scripts::reference_window(upwinController.get(), type, parentName);
}

eng::Ref<eng::SceneObject> get_item_common::ReferenceScreen(WinType type) const {
  // Searches the injected `Screens`, unlike the method of the same name in `item_common`, which
  // asks the pager's settings.
  return scripts::screen_from_content(Screens, type);
}

}  // namespace game
