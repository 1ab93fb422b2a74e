// The item restore shape.
#include "areas/items/restores/item_restore.h"

#include "areas/items/item_script_steps.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Turns a saved state text into changes of the scene and the item bar. Subclasses fill
// `Delobjctes` through the add helpers, and this rule or their own then works on that list, so
// objects must be added before it is disposed of. Lookups and state access go through the
// controllers, and a missing one is passed over.
void ItemRestore::standard(const std::string& stat) {
  if (stat == "USED") dispose();
  else if (stat == "AVAILABLE") give_back();
}

void ItemRestore::give_back(bool with_list) {
  // Without `with_list` the bar gets an empty list, and the collected objects are left to
  // `dispose` below.
  if (itemController) itemController->ItemGet(std::string(class_name()),
                                              with_list ? Delobjctes : decltype(Delobjctes){}, false);
  dispose();
}

// Stage 0 stands for no controller, so a test such as `stage() <= 5` holds and `stage() >= 13`
// fails.
int ItemRestore::stage() const { return gameController ? gameController->StageNo : 0; }

// An empty answer matches no state name, so under the standard rule the item stays in the world.
std::string ItemRestore::state(const std::string& key) const {
  return queryManager ? queryManager->GetObjectData(key) : std::string();
}

void ItemRestore::write(const std::string& key, const std::string& value) {
  if (queryManager) queryManager->UpdObjectData(key, value);
}

eng::SceneObject* ItemRestore::page_object(WinType area, const std::string& path) {
  return item_steps::page(log(), std::string(class_name()), screenController.get(), area, path);
}

eng::SceneObject* ItemRestore::window_object(WinType area, const std::string& path) {
  return item_steps::window(log(), std::string(class_name()), upwinController.get(), area, path);
}

// Null is dropped here, so callers can pass a lookup's result straight in.
void ItemRestore::add(eng::SceneObject* object) {
  if (object) Delobjctes.emplace_back(object);
}

void ItemRestore::add_children_named(eng::SceneObject* parent,
                                     const std::vector<std::string>& names) {
  for (eng::SceneObject* child : item_steps::children_named(parent, names)) add(child);
}

void ItemRestore::add_page_item(WinType area) {
  add(page_object(area, std::string(class_name())));
}

// For `item_book` and the window "w_g_bag" the path becomes "w_g_bag/item_book".
void ItemRestore::add_window_item(WinType area, const std::string& window) {
  add(window_object(area, window + "/" + std::string(class_name())));
}

}  // namespace game
