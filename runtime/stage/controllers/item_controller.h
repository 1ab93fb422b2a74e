// `ItemController`: the item bar. Ten boxes hold at most one icon each; a hidden pool holds one
// icon per item id until the item is taken. Items are taken (visibly or as a silent restore),
// selected and zoomed by taps on their box, and consumed; the first-get and tarp tutorials start
// from here. Object-script restores wait for `isCompleteInit`.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace eng {
class Image;
}

namespace game {

class QueryManager;
class UpitemController;

class ItemController : public eng::Behaviour {
  ENGINE_CLASS(ItemController, eng::Behaviour)

 public:
  static constexpr int kBoxCount = 10;
  static constexpr const char* kTutorialFirstGetKey = "THUTORIAL_SYOKAI";
  static constexpr const char* kTutorialSecondKey = "THUTORIAL_NIKAI";
  static constexpr const char* kTutorialTarpKey = "THUTORIAL_SANKAI";
  static constexpr const char* kTarpItem = "item_tarp_body";
  static constexpr const char* kHandLimitBlock = "STAGE6_手持ちMAX";
  static constexpr int kFlagNotShown = 9;
  static constexpr int kFlagShown = 1;
  static constexpr double kTutorialDelay = 0.2;

  using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;
  // [0] selected, [1] zoomed; idle is (false, false).
  using BoxState = std::array<bool, 2>;

  ItemController() = default;
  static void describe(eng::ClassBuilder<ItemController>& c);

  // ---- injected
  eng::Ref<QueryManager> queryManager;
  // The close-up root with "Hiddens", "Show" and "Close".
  eng::Ref<eng::SceneObject> UpItem;

  // ---- set in the scene
  eng::Ref<eng::SceneObject> box0, box1, box2, box3, box4, box5, box6, box7, box8, box9;
  // The icon pool: one icon (button and image) per item id, named by the id.
  eng::Ref<eng::SceneObject> Hiddenbox;
  eng::SpritePtr itemFocusOnSprite;
  eng::SpritePtr itemFocusOffSprite;
  // The stage director; reached by name for its dialogue and tutorial operations.
  eng::Ref<eng::Component> gamecontroller;

  // ---- state
  // "UI"/"Itembox"/"box0" ... "box9", found by `InitItem`.
  ObjectList ItemBoxs;
  // The selected icon; its name is the item id.
  eng::Ref<eng::SceneObject> ItemFocusObj;
  // Selection state of box0 ... box9.
  BoxState isItem1_Stat{}, isItem2_Stat{}, isItem3_Stat{}, isItem4_Stat{}, isItem5_Stat{},
      isItem6_Stat{}, isItem7_Stat{}, isItem8_Stat{}, isItem9_Stat{}, isItem10_Stat{};
  int isThutorial_syokai = kFlagNotShown;
  int isThutorial_nikai = kFlagNotShown;
  int isThutorial_sankai = kFlagNotShown;
  // Run once, and removed, when `InitItem` completes.
  std::map<std::string, std::function<void()>> CompleteInitItems;
  // True once `InitItem` has run to its end.
  bool isCompleteInit = false;
  eng::Ref<UpitemController> upitemcontroller;

  // (Re)initialises the bar: boxes found, all unselected, icons bound to `ItemUse` once.
  void InitItem();
  // Takes the item named like `item` (or with the id `name`); `delobj` is destroyed afterwards.
  // `openWin`: a pick-up the player sees (dialogue, sound, selection, close-up); else silent.
  void ItemGet(eng::SceneObject* item, const ObjectList& delobj, bool openWin);
  void ItemGet(const std::string& name, const ObjectList& delobj, bool openWin);
  // The tap handler of every icon: idle → selected → zoomed (close-up opened) → idle.
  void ItemUse(eng::SceneObject* obj);
  // Consumes the carried icon, with the use sound (only when `is_Se`, in the second form). The
  // box is empty at once; the icon is destroyed at the end of the frame.
  void ItemUsed(eng::SceneObject* obj);
  void ItemUsed(eng::SceneObject* obj, bool is_Se);
  // The use sound and the selection cleared; the icon stays.
  void ItemUsedWithoutConsume(eng::SceneObject* obj);
  // As `ItemUsedWithoutConsume`, then the icon goes back into the pool.
  void ItemUsedWithoutDestroy(eng::SceneObject* obj);
  // The close-up's "Close" button hidden / shown.
  void hiddenCloseButton();
  void showCloseButton();
  // Sets the image's alpha, keeping its colour.
  void SetOpacity(eng::Image* image, float alpha);

  // Operations the game itself does not call.
  void ItemAllInteractableNO();
  void ItemAllInteractableYES();
  void UpWindowOpen(eng::SceneObject*) {}
  void UpWindowClose() {}
  // Among the boxes' first children named `objname`, in box order, the one at `index`.
  eng::Ref<eng::SceneObject> getItemInfoWithName(const std::string& objname, int index) const;
  bool checkItemExistWithName(const std::string& objname, int index) const;
  // The pool icon into the first empty box, silently.
  void ItemGetOnStart(const std::string& name);
  // A new empty scene object of that name; none for the empty name.
  eng::Ref<eng::SceneObject> createItemWithName(const std::string& name);
  // The use sound and the pool icon into the first empty box (the second also logs).
  void ItemGetWithoutDestroy(eng::SceneObject* item);
  void ItemGetWithoutUpWindow(eng::SceneObject* item);
  void AddCompleteInitItem(const std::string& key, std::function<void()> onComplete);

 protected:
  void start() override;

 private:
  BoxState& box_state(int box);
  int box_index(const eng::SceneObject* box) const;
  eng::SceneObject* first_empty_box() const;
  // The carried icon's box index; -1 (with an error) when `obj` is none or no box holds it.
  int carried_box(eng::SceneObject* obj, const char* operation) const;
  void set_box_sprite(eng::SceneObject* box, const eng::SpritePtr& sprite);
  void all_boxes_off();
  void all_states_idle();
  // Moves the pool icon into the first empty box; null when there is none of either.
  eng::SceneObject* put_pool_icon_in_box(const std::string& name);
  void play_se(const char* name);
  // Calls the director's operation by name; logs when it cannot.
  void call_director(const char* operation, const std::vector<eng::Value>& args = {});
  eng::Routine Thutorial_wait();
  eng::Routine Thutorial_wait3();

  // Instance ids of the icons bound to `ItemUse`.
  std::set<int> bound_icons_;
  // A tutorial waiting to show: gets in the same moment start it once.
  eng::RoutineId tutorial1_{};
  eng::RoutineId tutorial3_{};
};

}  // namespace game
