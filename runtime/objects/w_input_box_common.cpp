// The code-lock script base: preconditions handed to the panel, the restore and the helpers.
#include "runtime/objects/w_input_box_common.h"

#include "runtime/data/query_manager.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace scripts = object_scripts;

// The strings are the names other code uses at run time: `exec_object_init` looks for "Init" and
// `exec_init_after_unlock` for "InitTask". Renaming a C++ method is harmless as long as its string
// stays; changing the string makes such lookups pass the script over.
void w_input_box_common::describe(eng::ClassBuilder<w_input_box_common>& c) {
  c.inject("itemController", &w_input_box_common::itemController)
      .inject("QueryManager", &w_input_box_common::queryManager)
      .inject("upwinController", &w_input_box_common::upwinController)
      .inject("screenController", &w_input_box_common::screenController)
      .inject("Screens", &w_input_box_common::Screens)
      .inject("upitemController", &w_input_box_common::upitemController)
      .field("Delobjctes", &w_input_box_common::Delobjctes)
      .field("w_open", &w_input_box_common::w_open)
      .op("setConditions", &w_input_box_common::setConditions)
      .op("InitTask", &w_input_box_common::InitTask)
      .op("_Inputbox_setup_complete", &w_input_box_common::_Inputbox_setup_complete)
      .op("_Inputbox_success", &w_input_box_common::_Inputbox_success)
      .op("getConditions", &w_input_box_common::getConditions)
      .op("Init", &w_input_box_common::Init);
}

void w_input_box_common::start() {
  // Must come before the hand-over, or the panel would be given a map that is not filled yet.
  setConditions();
  getConditions();
}

void w_input_box_common::getConditions() {
  // The panel gets the address of the member, not a separate map built for it.
  if (auto* panel = get_component<InputBox>()) panel->getConditions(&conditions);
}

// An absent state starts nothing, whereas the empty text is passed on to `InitTask` like any other
// state.
void w_input_box_common::Init(const std::optional<std::string>& param) {
  if (!param) return;
  eng::Ref<w_input_box_common> self(this);
  // The state is copied into the task because `param` is only a reference and the task may run
  // frames later.
  scripts::start_deferred_restore(engine(), upwinController, itemController, [self, stat = *param] {
    // The script may be gone by the time both are ready.
    if (w_input_box_common* script = self.get()) script->InitTask(stat);
  });
}

void w_input_box_common::setState(const std::string& state) {
  if (!queryManager) return;
  // Only "w_" is removed, so a class "w_safe_input_box" is saved under "safe_input_box";
  // `replaceWinObj` instead keeps the "w_" and drops "_input_box".
  queryManager->UpdObjectData(scripts::window_state_key(class_name()), state);
}

void w_input_box_common::replaceObj(const std::string& src, const std::string& dst,
                                    eng::SceneObject* renameObject) {
  // Only objects listed in `Delobjctes` can lose the name `src`, so the closed window has to be in
  // that list before the swap.
  scripts::replace_obj(Delobjctes, src, dst, renameObject);
}

void w_input_box_common::replaceWinObj() {
  std::string base = class_name();
  static constexpr std::string_view kInputBox = "_input_box";
  // The search resumes at the same index because the erase pulls the following text into that
  // place.
  for (size_t at = base.find(kInputBox); at != std::string::npos; at = base.find(kInputBox, at)) {
    base.erase(at, kInputBox.size());
  }
  // For a class "w_safe_input_box" the base is "w_safe": listed objects of that name become
  // "w_safe_close" and `w_open` becomes "w_safe". When `w_open` is not set, only the first
  // renaming happens.
  replaceObj(base, base + "_close", w_open.get());
}

void w_input_box_common::dispose() {
  // Goes by reference and not by name, so objects renamed by `replaceObj` are still destroyed.
  scripts::dispose(Delobjctes);
}

void w_input_box_common::UseDependItem(const std::string& name) {
  UseDependItem(name, "USED");
}

void w_input_box_common::UseDependItem(const std::string& name, const std::string& state) {
  scripts::use_depend_item(queryManager.get(), itemController.get(), name, state);
}

void w_input_box_common::SafetyItemUse(const std::string& itemName) {
  // Uses up the icon without writing a state; `UseDependItem` does both.
  scripts::safety_item_use(itemController.get(), itemName);
}

void w_input_box_common::ExecObjectInit(WinType type, const std::string& name,
                                        const std::string& stat) {
  scripts::exec_object_init(Screens, type, name, stat);
}

void w_input_box_common::ExecInitAfterUnlock(const std::vector<std::string>& names, WinType type,
                                             bool win) {
  // A failing `InitTask` throws through this call, so steps a lock script places after it may not
  // run.
  scripts::exec_init_after_unlock(names, type, win, upwinController.get(), Screens);
}

eng::Ref<eng::SceneObject> w_input_box_common::ReferenceScreen(WinType type) const {
  // Searches through `Screens`, so it also finds a page that is parked while its section is not on
  // show.
  return scripts::screen_from_content(Screens, type);
}

eng::Ref<eng::SceneObject> w_input_box_common::ReferenceWindow(
    WinType type, const std::string& parentName) const {
  return scripts::reference_window(upwinController.get(), type, parentName);
}

}  // namespace game
