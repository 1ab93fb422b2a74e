// `get_item_common`: the abstract base of the pick-up scripts on screen objects whose row action
// is "Get". The area screen asks each script `ShouldTask` (false cancels the pick-up), reads
// `DeleteObjects` (the objects destroyed when the item is taken; the script's own object from
// its first frame on) and runs `OptionalTask` just before the item enters the bar.
#pragma once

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

class get_item_common : public eng::Behaviour {
  ENGINE_CLASS(get_item_common, eng::Behaviour)

 public:
  using WinType = item_common::WinType;
  // The dialogue block shown when the bar is full.
  static constexpr const char* kHandLimitBlock = "STAGE6_手持ちMAX";

  static void describe(eng::ClassBuilder<get_item_common>& c);

  // ---- injected
  eng::Ref<ItemController> itemController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<ScreenController> screenController;
  eng::Ref<QueryManager> queryManager;
  eng::Ref<GameController> gameController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;

  // The objects destroyed when the item is taken (read by name).
  std::vector<eng::Ref<eng::SceneObject>> DeleteObjects;

  // Just before the item enters the bar; the base only logs. Members call it first.
  virtual void OptionalTask();
  // False cancels the pick-up; the base lets it proceed.
  virtual bool ShouldTask() { return true; }

 protected:
  get_item_common() = default;

  void start() override { Dependencies(); }
  // Run at the first frame: the script's own object joins `DeleteObjects`; members add more.
  virtual void Dependencies();

  // The carry limit: true while fewer than ten icons are in the boxes; otherwise the hand-limit
  // dialogue plays (when a director is set) and the answer is false.
  bool TemochiCheck();

  // ---- shared helpers of the object-script bases
  void UseDependItem(const std::string& name);
  void SafetyItemUse(const std::string& itemName);
  // Among the pages under the pager's content and its "Evacuation" (content first), the area's,
  // then its object at path `name`, whichever section is on show.
  eng::Ref<eng::SceneObject> GetScreenObject(WinType type, const std::string& name) const;
  eng::Ref<eng::SceneObject> ReferenceWindow(WinType type, const std::string& parentName) const;
  // The page of the area, under the pager's content or parked under "Evacuation".
  eng::Ref<eng::SceneObject> ReferenceScreen(WinType type) const;
};

}  // namespace game
