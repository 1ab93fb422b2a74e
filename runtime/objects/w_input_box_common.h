// `w_input_box_common`: the abstract base of the code-lock scripts. A lock script sits beside a
// code-lock panel (`InputBox` or a variant) on the lock window's object: it names the
// preconditions, fills in the panel when the panel announces "_Inputbox_setup_complete", opens
// the lock on "_Inputbox_success" and restores the opened look from the saved state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/lockpanel/condition_map.h"
#include "runtime/objects/item_common.h"

namespace game {

class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class w_input_box_common : public eng::Behaviour {
  ENGINE_CLASS(w_input_box_common, eng::Behaviour)

 public:
  using WinType = item_common::WinType;

  static void describe(eng::ClassBuilder<w_input_box_common>& c);

  // ---- injected
  eng::Ref<ItemController> itemController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<UpitemController> upitemController;

  // ---- set in the scene or by the script
  // Object key → the saved state it must have before an entry can open the lock; the only key
  // "none" means no precondition. Filled by `setConditions` at the first frame.
  ConditionMap conditions;
  // The objects this script destroys or renames (typically the closed window).
  std::vector<eng::Ref<eng::SceneObject>> Delobjctes;
  // The opened version of the lock's window.
  eng::Ref<eng::SceneObject> w_open;

  // Fills `conditions`.
  virtual void setConditions() = 0;
  // Restores the lock from its saved state (typically "OPEN": the window swapped for its opened
  // version).
  virtual void InitTask(const std::string& stat) = 0;
  // The panel has woken: write its answers, symbols and button sound kind.
  virtual void _Inputbox_setup_complete() = 0;
  // A right entry with the preconditions met: open the lock.
  virtual void _Inputbox_success() = 0;

  // Hands `conditions` to the panel on this object; nothing when there is none.
  void getConditions();
  // Reached by name with the saved state: the deferred restore.
  void Init(const std::optional<std::string>& param);

 protected:
  w_input_box_common() = default;

  // The first frame: the preconditions, then handed to the panel at once.
  void start() override;

  // ---- shared helpers of the object-script bases
  // Writes the lock's state under its class name with every "w_" removed; nothing without a
  // query layer.
  void setState(const std::string& state);
  void replaceObj(const std::string& src, const std::string& dst, eng::SceneObject* renameObject);
  // `replaceObj` with the class name without "_input_box", that name + "_close" and `w_open`.
  void replaceWinObj();
  void dispose();
  void UseDependItem(const std::string& name);
  void UseDependItem(const std::string& name, const std::string& state);
  void SafetyItemUse(const std::string& itemName);
  void ExecObjectInit(WinType type, const std::string& name, const std::string& stat);
  // For each name, every script with a public `InitTask` on the object at that path of the
  // area's window group (`win`) or page gets `InitTask` with the empty text, at once.
  void ExecInitAfterUnlock(const std::vector<std::string>& names, WinType type, bool win);
  // The page of the area, under the pager's content or parked under "Evacuation".
  eng::Ref<eng::SceneObject> ReferenceScreen(WinType type) const;
  // The window group's object at path `parentName`.
  eng::Ref<eng::SceneObject> ReferenceWindow(WinType type, const std::string& parentName) const;
};

}  // namespace game
