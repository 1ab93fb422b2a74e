// The item use shape.
#include "areas/items/uses/item_use_script.h"

#include <algorithm>

#include "areas/items/item_script_steps.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace {
// Runs the combining of two items on a close-up view, and the view's restore at a stage start. A
// tap goes to one of three checks by the script's kind, and `Select` then finds the recipe for the
// selected item, writes the states and hands out the result. Subclasses supply the recipes and the
// objects to clear. These two names are the items updated along with a recipe marked parallel.
constexpr const char* kClamHalves[] = {"item_water_hangou", "item_hamaguri_hangou"};
}

std::string ItemUseScript::TargetItemName() {
  const std::vector<Recipe> all = recipes();
  // A script without recipes answers a placeholder name; otherwise the first recipe alone counts
  // here, so the order in `recipes` matters.
  return all.empty() ? std::string("__NONE__") : all.front().partner;
}

std::vector<std::string> ItemUseScript::TargetItemNames() {
  std::vector<std::string> names;
  for (const Recipe& recipe : recipes()) names.push_back(recipe.partner);
  return names;
}

void ItemUseScript::Select() {
  const std::string used = FocusItemName();
  // The list is kept in a local because `recipe` points into it until the last line.
  const std::vector<Recipe> all = recipes();
  auto recipe = std::find_if(all.begin(), all.end(),
                             [&](const Recipe& r) { return r.partner == used; });
  // A selected item that no recipe names leaves states and bar as they were.
  if (recipe == all.end()) return;
  // Beans used on the mill's view: the beans and the mill become "USED",
  // `item_coffee_bean_coffemill` is received, and last `item_totte` and `item_coffe_body` are
  // marked "USED".
  setItemState(recipe->partner_state, recipe->partner);
  setSelfState(recipe->own_state);
  SafetyItemUse(std::string(class_name()));
  if (recipe->parallel) UpdateAnotherFlags({std::begin(kClamHalves), std::end(kClamHalves)});
  receive(recipe->result);
  for (const std::string& item : recipe->used_after) setItemState("USED", item);
}

void ItemUseScript::start() {
  // The button is added before the lookup below, which would otherwise find none on a view that
  // lacks its own.
  if (adds_button() && gameController) gameController->AddButton(&object());
  auto* button = get_component<eng::Button>();
  if (!button) return;
  eng::Ref<ItemUseScript> self(this);
  button->on_click.add([self] {
    // The reference is resolved at each tap, so a script that is gone or has no item controller
    // ignores it.
    ItemUseScript* script = self.get();
    if (!script || !script->itemController) return;
    switch (script->check_kind()) {
      case CheckKind::kOne: script->Check(); break;
      case CheckKind::kSeveral: script->Checks(); break;
      case CheckKind::kKept: script->Check2(); break;
    }
  });
}

void ItemUseScript::standard(const std::string& stat) {
  if (stat == "USED") dispose();
  else if (stat == "AVAILABLE") give_back();
}

// The bar gets the whole list, so a view that must survive has to be taken off it with `keep_view`
// beforehand.
void ItemUseScript::give_back() {
  if (itemController) itemController->ItemGet(std::string(class_name()), Delobjctes, false);
  dispose();
}

void ItemUseScript::keep_view() {
  // Entries are matched by identity, so only this script's own object leaves the list, however
  // often it is in there.
  std::erase_if(Delobjctes, [this](const eng::Ref<eng::SceneObject>& entry) {
    return entry.get() == &object();
  });
}

void ItemUseScript::receive(const std::string& item) {
  // The empty list means that receiving a result clears nothing from the scene.
  if (itemController) itemController->ItemGet(item, {}, true);
}

void ItemUseScript::say(const std::string& block) {
  if (gameController) gameController->SerifShow(block);
}

int ItemUseScript::stage() const { return gameController ? gameController->StageNo : 0; }

std::string ItemUseScript::state(const std::string& key) const {
  return queryManager ? queryManager->GetObjectData(key) : std::string();
}

eng::SceneObject* ItemUseScript::page_object(WinType area, const std::string& path) {
  return item_steps::page(log(), std::string(class_name()), screenController.get(), area, path);
}

eng::SceneObject* ItemUseScript::window_object(WinType area, const std::string& path) {
  return item_steps::window(log(), std::string(class_name()), upwinController.get(), area, path);
}

void ItemUseScript::add(eng::SceneObject* object) {
  if (object) Delobjctes.emplace_back(object);
}

void ItemUseScript::add_pickup_with(WinType area, const std::string& field) {
  eng::SceneObject* pickup = page_object(area, std::string(class_name()));
  if (!pickup) return;
  // The picture is read by field name, so the pick-up's class need not be known here. A missing
  // field or one of another type skips only the picture; the pick-up is still added.
  if (std::optional<eng::Value> value = eng::read_property_first(*pickup, field)) {
    if (auto picture = value->as<eng::Ref<eng::SceneObject>>()) add(picture->get());
  }
  add(pickup);
}

// Each window gives its own entry: for `item_bacon` these are "w_c_table/item_bacon" and
// "w_c_table_open/item_bacon".
void ItemUseScript::add_window_items(WinType area, const std::vector<std::string>& windows) {
  for (const std::string& window : windows)
    add(window_object(area, window + "/" + std::string(class_name())));
}

}  // namespace game
