// `item_common`: the abstract base of the state-restore scripts (inventory items, screen and
// window objects). The saved state handed to `Init` is applied by `InitTask` once the zoom-window
// stack and the item bar are ready.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController;
class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class item_common : public eng::Behaviour {
  ENGINE_CLASS(item_common, eng::Behaviour)

 public:
  // The areas by letter, used by every lookup of an area page ("A" ... "G") or a window group
  // ("Win" + letter).
  enum class WinType { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6 };

  static void describe(eng::ClassBuilder<item_common>& c);

  // ---- injected
  eng::Ref<ItemController> itemController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<GameController> gameController;
  eng::Ref<QueryManager> queryManager;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UpItem;
  eng::Ref<eng::SceneObject> UI;

  // ---- set in the scene or by the script
  // The objects this script destroys when it is done with them.
  std::vector<eng::Ref<eng::SceneObject>> Delobjctes;
  // The opened version of the script's window; it takes over the window's name on opening.
  eng::Ref<eng::SceneObject> w_open;

  // Reached by name with the saved state. No text does nothing; every text (the empty one
  // included) starts a restore that runs `InitTask` once both stage controllers are ready.
  void Init(const std::optional<std::string>& str);
  // Brings the object (and its window) into the state `stat`.
  virtual void InitTask(const std::string& stat) = 0;

  // The page of `type` (wherever the pager has parked it), then its child named like this class.
  eng::Ref<eng::SceneObject> ReferenceScreenItem(WinType type) const;
  // The item's saved state is "AVAILABLE" or "USED".
  bool IsCompleteUsed(const std::string& item) const;
  // Adds the first object directly under the close-up's "Show" or "Hiddens" named both
  // `parentName` and like this class.
  void AddDependenceItem(const std::string& parentName);

 protected:
  item_common() = default;

  // Destroys every live entry of `Delobjctes` (the list keeps its entries).
  void dispose();
  // Entries of `Delobjctes` named `src` take the name `dst`; then `renameObject` (when set)
  // takes the name `src`, so that pushing the window name opens the renamed object.
  void replaceObj(const std::string& src, const std::string& dst, eng::SceneObject* renameObject);
  // Adds the object at path `parentName` of the area's window group, then its child named like
  // this class, to `Delobjctes`.
  void AddDependence(WinType type, const std::string& parentName);
  // Adds `ReferenceScreenItem(type)` to `Delobjctes`.
  void AddDependenceScreen(WinType type);
  // The object at path `parentName` in the window group of the area.
  eng::Ref<eng::SceneObject> ReferenceWindow(WinType type, const std::string& parentName) const;
  // The page of the area from the pager's settings, whichever section is on show.
  eng::Ref<eng::SceneObject> ReferenceScreen(WinType type) const;

 private:
  void add_dependency(eng::SceneObject* object);
};

}  // namespace game
