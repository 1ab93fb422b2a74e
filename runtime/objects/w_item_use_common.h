// `w_item_use_common`: the abstract base of the scripts on which the player uses the selected
// item (zoom-window objects and item close-ups). A tap compares the item bar's selection with
// what the object accepts: a match consumes the item and runs `Select`, another item runs
// `NotSelect`, no selection runs `Exception`. It also takes part in the deferred restore.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/item_common.h"

namespace game {

class GameController;
class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class w_item_use_common : public eng::Behaviour {
  ENGINE_CLASS(w_item_use_common, eng::Behaviour)

 public:
  using WinType = item_common::WinType;

  static void describe(eng::ClassBuilder<w_item_use_common>& c);

  // ---- injected
  eng::Ref<ItemController> itemController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<GameController> gameController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UI;
  eng::Ref<eng::SceneObject> DenyScreen;

  // ---- set in the scene or by the script
  // The objects this script destroys when it is done with them.
  std::vector<eng::Ref<eng::SceneObject>> Delobjctes;
  // The opened version of the script's window.
  eng::Ref<eng::SceneObject> w_open;

  // Reached by name with the saved state. No text does nothing; otherwise the script's own
  // object joins `Delobjctes`, `Dependencies` runs, and `InitTask` follows once the stage
  // controllers are ready.
  void Init(const std::optional<std::string>& param);
  // Brings the object into the saved state `stat`.
  virtual void InitTask(const std::string& stat) = 0;
  // The one item id `Check` and `Check2` accept now.
  virtual std::string TargetItemName() = 0;
  // Runs after every successful `Select`, and in place of the test while `isSkip` is set.
  virtual void Skip() = 0;
  // The accepted item was selected (and, by `Check` and `Checks`, consumed).
  virtual void Select() = 0;
  // Another item is selected.
  virtual void NotSelect() = 0;
  // No item is selected.
  virtual void Exception() = 0;
  // Collects the objects the script will dispose; run by `Init` before the restore waits.
  virtual void Dependencies() = 0;
  // The item ids `Checks` accepts; none by default.
  virtual std::vector<std::string> TargetItemNames() { return {}; }

  // The page of `type` (wherever the pager has parked it), then its child named like this class.
  eng::Ref<eng::SceneObject> ReferenceScreenItem(WinType type) const;

 protected:
  w_item_use_common() = default;

  // The start step: a click on the object's button runs `Check`. Members that bind `Checks` or
  // `Check2` instead override it.
  void start() override;
  // The one-target check: the accepted item is consumed before `Select` runs.
  virtual void Check();
  // The several-targets check over `TargetItemNames`.
  virtual void Checks();
  // The one-target check without consumption.
  virtual void Check2();

  // The selected item's id (while an item is selected).
  std::string FocusItemName() const;
  // For each item id, up to five rounds: "USED" ends them, "AVAILABLE" is written "USED", any
  // other state "AVAILABLE", so each skipped item completes its progress steps as if carried
  // and used.
  void UpdateAnotherFlags(const std::vector<std::string>& ParallelItems);

  // ---- shared helpers of the object-script bases
  void SafetyItemUse(const std::string& itemName);
  void UseDependItem(const std::string& name);
  void replaceObj(const std::string& src, const std::string& dst, eng::SceneObject* renameObject);
  void dispose();
  // State writes under the class name without "w_", the full class name, or an item id.
  void setWinState(const std::string& state);
  void setSelfState(const std::string& state);
  void setItemState(const std::string& state);
  void setItemState(const std::string& state, const std::string& itemName);
  void AddDependence(WinType type, const std::string& parentName);
  void AddDependenceScreen(WinType type);
  void ExecObjectInit(WinType type, const std::string& name, const std::string& stat);
  // The page of the area from the pager's settings, whichever section is on show.
  eng::Ref<eng::SceneObject> ReferenceScreen(WinType type) const;
  // The window group's object at path `parentName`, then its child named like this class.
  eng::Ref<eng::SceneObject> ReferenceWindow(WinType type, const std::string& parentName) const;
  // The window group's object at path `parentName`.
  eng::Ref<eng::SceneObject> GetWin(WinType type, const std::string& parentName) const;
  bool IsCompleteUsed(const std::string& item) const;
  // The telescope is used up once none of "f_top", "f_post", "b_tower" is in another state than
  // untouched or "clear".
  void checkTelescope();

  // The icon consumed by the last successful `Check` or `Checks`.
  eng::Ref<eng::SceneObject> box_item;
  bool isSkip = false;

 private:
  // The selected item matched: consume the icon named `name` in the highest-numbered box that
  // holds one, then `Select` and `Skip`.
  void consume_and_select(const std::string& name);
};

}  // namespace game
