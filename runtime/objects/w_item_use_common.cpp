// The item-use base: the checks against the selected item and the shared helpers.
#include "runtime/objects/w_item_use_common.h"

#include <algorithm>

#include "engine/ui/controls/button.h"
#include "frontend/sound/sound_manager.h"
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
// Needed just for a selection that no box holds; otherwise the sound comes with `ItemUsed`.
constexpr const char* kUseSound = "decision28";
// An upper limit on read-and-write rounds per item in `UpdateAnotherFlags`; two writes are enough
// when each one takes effect.
constexpr int kFlagRounds = 5;
}  // namespace

// The hooks and the restore can be reached by name, but the check methods are not registered:
// `Check` is reached through the click handler bound in `start`.
void w_item_use_common::describe(eng::ClassBuilder<w_item_use_common>& c) {
  c.inject("itemController", &w_item_use_common::itemController)
      .inject("upitemController", &w_item_use_common::upitemController)
      .inject("QueryManager", &w_item_use_common::queryManager)
      .inject("upwinController", &w_item_use_common::upwinController)
      .inject("screenController", &w_item_use_common::screenController)
      .inject("gameController", &w_item_use_common::gameController)
      .inject("Screens", &w_item_use_common::Screens)
      .inject("UI", &w_item_use_common::UI)
      .inject("DenyScreen", &w_item_use_common::DenyScreen)
      .field("Delobjctes", &w_item_use_common::Delobjctes)
      .field("w_open", &w_item_use_common::w_open)
      .op("Init", &w_item_use_common::Init)
      .op("InitTask", &w_item_use_common::InitTask)
      .op("TargetItemName", &w_item_use_common::TargetItemName)
      .op("TargetItemNames", &w_item_use_common::TargetItemNames)
      .op("Skip", &w_item_use_common::Skip)
      .op("Select", &w_item_use_common::Select)
      .op("NotSelect", &w_item_use_common::NotSelect)
      .op("Exception", &w_item_use_common::Exception)
      .op("Dependencies", &w_item_use_common::Dependencies);
}

void w_item_use_common::Init(const std::optional<std::string>& param) {
  if (!param) return;
  // The list is completed before the gate starts, because the gate may run `InitTask` before
  // `Init` returns, and a restore that calls `dispose` or `replaceObj` needs all its entries.
  // Without a saved state neither the own object nor the dependencies are added here.
  Delobjctes.emplace_back(&object());
  Dependencies();
  eng::Ref<w_item_use_common> self(this);
  scripts::start_deferred_restore(engine(), upwinController, itemController, [self, stat = *param] {
    // The script may be gone by the time both are ready.
    if (w_item_use_common* script = self.get()) script->InitTask(stat);
  });
}

void w_item_use_common::start() {
  auto* button = get_component<eng::Button>();
  // An object without a button gets no tap handler, yet its restore through `Init` still works.
  if (!button) return;
  eng::Ref<w_item_use_common> self(this);
  button->on_click.add([self] {
    if (w_item_use_common* script = self.get()) script->Check();
  });
}

void w_item_use_common::Check() {
  // Comes before any look at the selection, so once the flag is set a tap leads to `Skip` whatever
  // item is selected.
  if (isSkip) {
    Skip();
    return;
  }
  const std::string target = TargetItemName();
  // Must precede `FocusItemName`, which dereferences the selection. No selection leads to
  // `Exception`, a wrong one to `NotSelect`.
  if (!itemController->ItemFocusObj) {
    Exception();
    return;
  }
  if (FocusItemName() == target) {
    consume_and_select(target);
  } else {
    NotSelect();
  }
}

// The same decision as `Check` with several accepted items. With targets "a" and "b" and "b"
// selected, only "b" is used up; the other accepted items stay in the bar.
void w_item_use_common::Checks() {
  if (isSkip) {
    Skip();
    return;
  }
  const std::vector<std::string> targets = TargetItemNames();
  if (!itemController->ItemFocusObj) {
    Exception();
    return;
  }
  const std::string selected = FocusItemName();
  if (std::find(targets.begin(), targets.end(), selected) != targets.end()) {
    consume_and_select(selected);
  } else {
    NotSelect();
  }
}

void w_item_use_common::Check2() {
  if (isSkip) {
    Skip();
    return;
  }
  const std::string target = TargetItemName();
  if (!itemController->ItemFocusObj) {
    Exception();
    return;
  }
  if (FocusItemName() == target) {
    // Unlike `Check`, this path neither calls `ItemUsed` nor sets `box_item`, so the item stays in
    // the bar unless `Select` deals with it.
    Select();
    Skip();
  } else {
    NotSelect();
  }
}

void w_item_use_common::consume_and_select(const std::string& name) {
  eng::SceneObject* icon = nullptr;
  // There is no early exit, so when several boxes hold an icon of this name the last one is taken,
  // whereas `safety_item_use` takes the first.
  for (const auto& box : itemController->ItemBoxs) {
    if (eng::SceneObject* found = box ? box->find_child(name) : nullptr) icon = found;
  }
  if (!icon) {
    // The selection is an icon no box holds (left in the pool with the bar full): only the use
    // sound, nothing consumed.
    SoundManager::Instance(engine()).playSE(kUseSound, 0);
    return;
  }
  // Set before `ItemUsed` and `Select`, so both can already see which icon the tap took.
  box_item = icon;
  itemController->ItemUsed(icon);
  Select();
  // `Skip` follows a successful `Select` and also runs alone when `isSkip` is set, so an override
  // has to work in both situations.
  Skip();
}

// Callers must have checked that an item is selected; there is no null test here.
std::string w_item_use_common::FocusItemName() const {
  return itemController->ItemFocusObj->name();
}

void w_item_use_common::UpdateAnotherFlags(const std::vector<std::string>& ParallelItems) {
  for (const std::string& item : ParallelItems) {
    // Moves an item to "USED" through "AVAILABLE" instead of jumping there. From an empty state,
    // the first round writes "AVAILABLE", the second writes "USED" and the third reads "USED" and
    // stops. The limit ends the loop even if a write does not take effect.
    for (int round = 0; round < kFlagRounds; ++round) {
      const std::string stat = queryManager->GetObjectData(item);
      if (stat == "USED") break;
      queryManager->UpdObjectData(item, stat == "AVAILABLE" ? "USED" : "AVAILABLE");
    }
  }
}

void w_item_use_common::SafetyItemUse(const std::string& itemName) {
  scripts::safety_item_use(itemController.get(), itemName);
}

void w_item_use_common::UseDependItem(const std::string& name) {
  scripts::use_depend_item(queryManager.get(), itemController.get(), name, "USED");
}

void w_item_use_common::replaceObj(const std::string& src, const std::string& dst,
                                   eng::SceneObject* renameObject) {
  scripts::replace_obj(Delobjctes, src, dst, renameObject);
}

void w_item_use_common::dispose() {
  // After `Init` with a state the list contains the script's own object, so this destroys that
  // object too.
  scripts::dispose(Delobjctes);
}

void w_item_use_common::setWinState(const std::string& state) {
  // The key is the class name without "w_", while `setSelfState` uses the full name: a class
  // "w_box" writes "box" here and "w_box" there. The two are separate entries, so a restore must
  // read the one that was written.
  queryManager->UpdObjectData(scripts::window_state_key(class_name()), state);
}

void w_item_use_common::setSelfState(const std::string& state) {
  queryManager->UpdObjectData(class_name(), state);
}

void w_item_use_common::setItemState(const std::string& state) {
  // Files the state under the item's name, not the script's, and changes nothing in the bar.
  queryManager->UpdObjectData(TargetItemName(), state);
}

void w_item_use_common::setItemState(const std::string& state, const std::string& itemName) {
  queryManager->UpdObjectData(itemName, state);
}

void w_item_use_common::AddDependence(WinType type, const std::string& parentName) {
  // Adds the object named after this class under the given window, so its counterpart there is
  // destroyed or renamed with the rest of the list. When nothing is found the list stays as it
  // was, with no null entry.
  if (eng::SceneObject* found = ReferenceWindow(type, parentName).get())
    Delobjctes.emplace_back(found);
}

void w_item_use_common::AddDependenceScreen(WinType type) {
  // The page counterpart of `AddDependence`: the entry is the page's child named after this class.
  if (eng::SceneObject* found = ReferenceScreenItem(type).get()) Delobjctes.emplace_back(found);
}

void w_item_use_common::ExecObjectInit(WinType type, const std::string& name,
                                       const std::string& stat) {
  scripts::exec_object_init(Screens, type, name, stat);
}

eng::Ref<eng::SceneObject> w_item_use_common::ReferenceScreen(WinType type) const {
  // Goes by the pager's settings, not by the content tree that `ReferenceScreenItem` searches.
  return scripts::screen_from_settings(screenController.get(), type);
}

eng::Ref<eng::SceneObject> w_item_use_common::ReferenceScreenItem(WinType type) const {
  eng::SceneObject* page = scripts::screen_from_content(Screens, type);
  // The scene object must bear exactly the class name, "w_" included; renaming either one breaks
  // the link and the answer becomes null.
  return page ? page->find_child(class_name()) : nullptr;
}

eng::Ref<eng::SceneObject> w_item_use_common::ReferenceWindow(WinType type,
                                                              const std::string& parentName) const {
  eng::SceneObject* parent = GetWin(type, parentName).get();
  // `parentName` is a path within the window group, and the child below it is then matched by
  // class name.
  return parent ? parent->find_child(class_name()) : nullptr;
}

eng::Ref<eng::SceneObject> w_item_use_common::GetWin(WinType type,
                                                     const std::string& parentName) const {
  return scripts::reference_window(upwinController.get(), type, parentName);
}

bool w_item_use_common::IsCompleteUsed(const std::string& item) const {
  if (!queryManager) return false;
  const std::string stat = queryManager->GetObjectData(item);
  // "AVAILABLE" counts as well as "USED"; any other state, the empty one included, gives false.
  return stat == "AVAILABLE" || stat == "USED";
}

void w_item_use_common::checkTelescope() {
  for (const char* key : {"f_top", "f_post", "b_tower"}) {
    const std::string stat = queryManager->GetObjectData(key);
    // Each of the three keys must be empty or "clear"; the first one in another state ends the
    // method with the telescope untouched.
    if (!stat.empty() && stat != "clear") return;
  }
  const std::string telescope = queryManager->GetObjectData("item_telescope");
  // An empty state or one that is already "USED" stops here, so the item is not used up a second
  // time.
  if (telescope.empty() || telescope == "USED") return;
  // The state is written before the icon is used up, the same order as in `use_depend_item`, and
  // it stays written even if no box holds the icon.
  queryManager->UpdObjectData("item_telescope", "USED");
  SafetyItemUse("item_telescope");
}

}  // namespace game
