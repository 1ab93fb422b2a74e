// The state-restore base.
#include "runtime/objects/item_common.h"

#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Restores saved state onto scene objects and gathers the objects a script will later destroy.
// `Init` receives the state by name and defers `InitTask`, so a member must not expect its look to
// be applied when `Init` returns. The dependency methods look in a window group, an area page or
// the close-up and pass what they find to `add_dependency`, which drops null. `replaceObj` and
// `dispose` then work on that one list, `Delobjctes`.
void item_common::describe(eng::ClassBuilder<item_common>& c) {
  // `Delobjctes` is a scene field only: the pick-up dispatch reads a property of that name, and
  // this base's list is not meant for it.
  c.inject("itemController", &item_common::itemController)
      .inject("upitemController", &item_common::upitemController)
      .inject("upwinController", &item_common::upwinController)
      .inject("screenController", &item_common::screenController)
      .inject("gameController", &item_common::gameController)
      .inject("QueryManager", &item_common::queryManager)
      .inject("Screens", &item_common::Screens)
      .inject("UpItem", &item_common::UpItem)
      .inject("UI", &item_common::UI)
      .field("Delobjctes", &item_common::Delobjctes)
      .field("w_open", &item_common::w_open)
      .op("Init", &item_common::Init)
      .op("InitTask", &item_common::InitTask);
}

void item_common::Init(const std::optional<std::string>& str) {
  if (!str) return;
  // The callback can run after this call has returned, so it holds a checked reference and its own
  // copy of the text, not `this` and `str`.
  eng::Ref<item_common> self(this);
  object_scripts::start_deferred_restore(engine(), upwinController, itemController,
                                         [self, stat = *str] {
                                           // The script may be gone by the time both are ready.
                                           if (item_common* script = self.get())
                                             script->InitTask(stat);
                                         });
}

eng::Ref<eng::SceneObject> item_common::ReferenceScreenItem(WinType type) const {
  // The child is matched by the name of the concrete class, so the scene object must be named
  // exactly like its script. A missing page or child gives null.
  eng::SceneObject* page = object_scripts::screen_from_content(Screens, type);
  return page ? page->find_child(class_name()) : nullptr;
}

bool item_common::IsCompleteUsed(const std::string& item) const {
  if (!queryManager) return false;
  const std::string stat = queryManager->GetObjectData(item);
  return stat == "AVAILABLE" || stat == "USED";
}

void item_common::AddDependenceItem(const std::string& parentName) {
  // A name other than this class's own adds nothing, so a call copied into another script has to
  // change its argument too.
  if (!UpItem || parentName != class_name()) return;
  // The search ends at the first hit: with a namesake under both holders, only the one under
  // "Show" is added.
  for (const char* holder_name : {"Show", "Hiddens"}) {
    eng::SceneObject* holder = UpItem->find_child(holder_name);
    if (eng::SceneObject* found = holder ? holder->find_child(parentName) : nullptr) {
      add_dependency(found);
      return;
    }
  }
}

void item_common::dispose() {
  object_scripts::dispose(Delobjctes);
}

void item_common::replaceObj(const std::string& src, const std::string& dst,
                             eng::SceneObject* renameObject) {
  // Only listed objects give up the name. With `src` "w_box" and `dst` "w_box_old", a listed
  // "w_box" becomes "w_box_old" and `renameObject` becomes "w_box"; an unlisted "w_box" would keep
  // its name and clash.
  object_scripts::replace_obj(Delobjctes, src, dst, renameObject);
}

void item_common::AddDependence(WinType type, const std::string& parentName) {
  eng::SceneObject* parent =
      object_scripts::reference_window(upwinController.get(), type, parentName);
  // Only the child joins the list; the object at `parentName` itself is not added and so survives
  // `dispose`.
  add_dependency(parent ? parent->find_child(class_name()) : nullptr);
}

void item_common::AddDependenceScreen(WinType type) {
  add_dependency(ReferenceScreenItem(type).get());
}

eng::Ref<eng::SceneObject> item_common::ReferenceWindow(WinType type,
                                                        const std::string& parentName) const {
  return object_scripts::reference_window(upwinController.get(), type, parentName);
}

eng::Ref<eng::SceneObject> item_common::ReferenceScreen(WinType type) const {
  return object_scripts::screen_from_settings(screenController.get(), type);
}

void item_common::add_dependency(eng::SceneObject* object) {
  // Duplicates are not filtered: adding the same object twice lists it twice.
  if (object) Delobjctes.emplace_back(object);
}

}  // namespace game
