// The two tarp parts.
#include "areas/items/tarp/tarp_parts.h"

#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

// Joins two carried parts into one when a part's close-up is tapped with the other part selected
// in the bar. Both classes share this code and differ only in `partner`, so the join works from
// either side. At a stage start the same scripts put a carried part back and clear the delete
// list.
void tarp_part::start() {
  eng::SceneObject* atari = object().find_child("atari");
  if (!atari || !gameController) return;
  eng::Ref<eng::Button> button = gameController->AddButton(atari);
  if (!button) return;
  eng::Ref<tarp_part> self(this);
  button->on_click.add([self] {
    if (tarp_part* part = self.get()) part->Check();
  });
}

void tarp_part::Check() {
  if (!itemController || !itemController->ItemFocusObj) return;
  // On the pole's view only a selected "item_tarp_body" passes; any other selection ends the tap
  // with nothing changed.
  if (itemController->ItemFocusObj->name() != partner()) return;
  // Collected first: using an icon up changes the boxes' children.
  std::vector<eng::SceneObject*> icons;
  for (const char* item : {partner(), class_name().c_str()}) {
    for (const auto& box : itemController->ItemBoxs) {
      if (eng::SceneObject* icon = box ? box->find_child(item) : nullptr) icons.push_back(icon);
    }
  }
  for (eng::SceneObject* icon : icons) itemController->ItemUsed(icon);
  // Both states are written by fixed name, so the saved result is the same whichever part was
  // tapped.
  if (queryManager) {
    queryManager->UpdObjectData("item_pole", "USED");
    queryManager->UpdObjectData("item_tarp_body", "USED");
  }
  itemController->ItemGet("item_tarp_pole", Delobjctes, true);
  itemController->hiddenCloseButton();
  if (gameController) gameController->SerifShow("STAGE1_タープ組み立て完了");
}

void tarp_part::InitTask(const std::string& stat) {
  if (stat == "AVAILABLE" && itemController) {
    // The bar gets the list before `dispose` runs on it; a used part skips this step and is only
    // cleared.
    itemController->ItemGet(class_name(), Delobjctes, false);
  }
  if (stat == "AVAILABLE" || stat == "USED") dispose();
}

}  // namespace game
