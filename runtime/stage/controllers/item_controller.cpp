// The item bar: boxes, icon pool, taking, selecting and consuming items, and the tutorials.
#include "runtime/stage/controllers/item_controller.h"

#include <utility>

#include "engine/assets/preferences.h"
#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/upitem_controller.h"

namespace game {

namespace {
// Runs the item bar by moving icons between the hidden pool and ten boxes; an item is held when
// its icon is the child of a box, so the scene tree is the inventory. InitItem collects the boxes,
// wires the taps and runs queued actions. ItemGet boxes an icon, records its state and asks the
// director for the dialogue, while ItemUse steps the selection and the ItemUsed group ends it.
// ItemFocusObj is the item in hand, and the director is reached by operation name through
// call_director.
constexpr const char* kGetSound = "getitem";
// Also the sound of ItemGetWithoutDestroy and ItemGetWithoutUpWindow, not just of using an item
// up.
constexpr const char* kUseSound = "decision28";
}  // namespace

// ItemGet is overloaded, so the cast picks the overload that takes a name; a caller that goes
// through the operation name reaches that one.
void ItemController::describe(eng::ClassBuilder<ItemController>& c) {
  c.inject("QueryManager", &ItemController::queryManager)
      .inject("UpItem", &ItemController::UpItem)
      .field("box0", &ItemController::box0)
      .field("box1", &ItemController::box1)
      .field("box2", &ItemController::box2)
      .field("box3", &ItemController::box3)
      .field("box4", &ItemController::box4)
      .field("box5", &ItemController::box5)
      .field("box6", &ItemController::box6)
      .field("box7", &ItemController::box7)
      .field("box8", &ItemController::box8)
      .field("box9", &ItemController::box9)
      .field("Hiddenbox", &ItemController::Hiddenbox)
      .field("itemFocusOnSprite", &ItemController::itemFocusOnSprite)
      .field("itemFocusOffSprite", &ItemController::itemFocusOffSprite)
      .field("gamecontroller", &ItemController::gamecontroller)
      .property("isCompleteInit", &ItemController::isCompleteInit)
      .property("ItemFocusObj", &ItemController::ItemFocusObj)
      .property("ItemBoxs", &ItemController::ItemBoxs)
      .op("InitItem", &ItemController::InitItem)
      .op("ItemGet",
          static_cast<void (ItemController::*)(const std::string&, const ObjectList&, bool)>(
              &ItemController::ItemGet))
      .op("hiddenCloseButton", &ItemController::hiddenCloseButton)
      .op("showCloseButton", &ItemController::showCloseButton);
}

// ---- set-up

void ItemController::start() {
  if (eng::SceneObject* controller = engine().find("Controller", true)) {
    if (eng::SceneObject* holder = controller->find_child("UpitemController")) {
      upitemcontroller = holder->get_component<UpitemController>();
    }
  }
  InitItem();
  auto& prefs = engine().service<eng::Preferences>();
  // ItemGet tests these copies, not the preferences, so the tutorial routines have to update both.
  // A key never stored reads as not shown.
  isThutorial_syokai = prefs.get_int(kTutorialFirstGetKey, kFlagNotShown);
  isThutorial_nikai = prefs.get_int(kTutorialSecondKey, kFlagNotShown);
  isThutorial_sankai = prefs.get_int(kTutorialTarpKey, kFlagNotShown);
}

void ItemController::InitItem() {
  isCompleteInit = false;
  // Ten empty entries come first, so that a box missing from the scene leaves a null at its own
  // index and the later boxes keep their numbers. Loops over ItemBoxs therefore check for null.
  ItemBoxs.assign(kBoxCount, nullptr);
  if (eng::SceneObject* bar = engine().find("UI/Itembox", true)) {
    for (int k = 0; k < kBoxCount; ++k) ItemBoxs[k] = bar->find_child("box" + std::to_string(k));
  }
  for (const auto& box : ItemBoxs) set_box_sprite(box.get(), itemFocusOffSprite);
  all_states_idle();
  ItemFocusObj = nullptr;
  if (Hiddenbox) {
    eng::Ref<ItemController> self(this);
    for (const auto& child : Hiddenbox->children()) {
      eng::SceneObject* icon = child.get();
      auto* button = icon->get_component<eng::Button>();
      // InitItem can run again, and an icon bound twice would pass through ItemUse twice per tap,
      // going from idle straight to the close-up. The set of instance ids prevents that; icons
      // already in a box are not visited and keep their handler.
      if (!button || !bound_icons_.insert(icon->instance_id()).second) continue;
      eng::Ref<eng::SceneObject> tapped(icon);
      button->on_click.add([self, tapped] {
        if (ItemController* bar = self.get()) bar->ItemUse(tapped.get());
      });
    }
  }
  // Raised before the queued actions run, so that they find a bar that counts as ready.
  isCompleteInit = true;
  // The queue is taken out before it is walked, so an action may queue another without disturbing
  // the loop. Each action runs once; one added meanwhile waits for the next InitItem.
  auto actions = std::exchange(CompleteInitItems, {});
  for (auto& [key, action] : actions) {
    if (action) action();
  }
}

// ---- taking items

void ItemController::ItemGet(eng::SceneObject* item, const ObjectList& delobj, bool openWin) {
  // The object only supplies its name here; the icon that goes into the box is the one in the pool
  // with the same name.
  if (!item) {
    log().error("ItemGet: no item object");
    return;
  }
  ItemGet(item->name(), delobj, openWin);
}

void ItemController::ItemGet(const std::string& name, const ObjectList& delobj, bool openWin) {
  eng::SceneObject* icon = Hiddenbox ? Hiddenbox->find_child(name) : nullptr;
  eng::SceneObject* box = first_empty_box();
  if (icon && !box) {
    // A full bar refuses the item rather than losing it: the pick-up stays where it is and its
    // state stays as it was. Only a pick-up the player makes hears why; a restore is silent.
    log().debug("ItemGet: all boxes are full; " + name + " is not taken");
    if (openWin) call_director("SerifShow", {std::string(kHandLimitBlock)});
    return;
  }
  // The shown flag changes only after the routine's delay, so the running check keeps a second get
  // within that delay from starting the tutorial twice.
  if (name == kTarpItem && isThutorial_sankai == kFlagNotShown && !routine_running(tutorial3_)) {
    tutorial3_ = start_routine(Thutorial_wait3(), "Thutorial_wait3");
  }
  if (isThutorial_syokai == kFlagNotShown && !routine_running(tutorial1_)) {
    tutorial1_ = start_routine(Thutorial_wait(), "Thutorial_wait");
  }
  if (icon) {
    // The icon takes its box before the "get_" block starts: an event on the block's first line
    // may hand out a further item, which must find this box taken.
    all_boxes_off();
    icon->set_parent(box);
    icon->rect().anchored_position = {0, 0};
    SetOpacity(box->get_component<eng::Image>(), 1.0f);
  }
  if (openWin) {
    call_director("SerifShow", {"get_" + name});
    play_se(kGetSound);
  }
  // An item without an icon has had its dialogue and sound by now, but it takes no box and gets no
  // close-up, and neither its state nor delobj is touched.
  if (!icon) {
    log().debug("ItemGet: no icon " + name + " in the pool");
    return;
  }
  // Only a get with its window puts the item in hand; a silent restore leaves ItemFocusObj as it
  // was.
  if (openWin) {
    set_box_sprite(box, itemFocusOnSprite);
    ItemFocusObj = icon;
    if (upitemcontroller) upitemcontroller->open(name);
  }
  if (queryManager) {
    const std::string stat = queryManager->GetObjectData(name);
    // Both states are left alone: rewriting USED would make a consumed item available again. Any
    // other stored state becomes AVAILABLE.
    if (stat != "AVAILABLE" && stat != "USED") queryManager->UpdObjectData(name, "AVAILABLE");
  }
  for (const auto& entry : delobj) {
    if (eng::SceneObject* doomed = entry.get()) doomed->destroy();
  }
}

// ---- selecting

void ItemController::ItemUse(eng::SceneObject* obj) {
  if (!obj) return;
  for (eng::SceneObject* box : {box0.get(), box1.get(), box2.get(), box3.get(), box4.get(),
                                box5.get(), box6.get(), box7.get(), box8.get(), box9.get()}) {
    // Every highlight goes off first, and the branches below light the tapped box again only if it
    // stays selected.
    set_box_sprite(box, itemFocusOffSprite);
  }
  eng::SceneObject* hiddens = UpItem ? UpItem->find_child("Hiddens") : nullptr;
  eng::SceneObject* closeup = hiddens ? hiddens->find_child(obj->name()) : nullptr;
  eng::SceneObject* box = obj->parent();
  const int k = box_index(box);
  // An icon whose parent is not one of the boxes, such as one still in the pool, cannot be
  // selected.
  if (k < 0) return;
  for (int other = 0; other < kBoxCount; ++other) {
    // Keeps at most one box out of the idle state, so tapping a second item starts that one at its
    // first step.
    if (other != k) box_state(other) = {false, false};
  }
  BoxState& state = box_state(k);
  // Repeated taps on one item go round three states: {false, false} to {true, false} selects it,
  // then {false, true} opens the close-up, then {false, false} drops it. The third branch sets no
  // sprite because the highlight is already off.
  if (!state[0] && !state[1]) {
    state = {true, false};
    set_box_sprite(box, itemFocusOnSprite);
    ItemFocusObj = obj;
  } else if (state[0] && !state[1]) {
    state = {false, true};
    set_box_sprite(box, itemFocusOnSprite);
    // Opens only when "Hiddens" has a child named like the icon; otherwise the second tap changes
    // the state and shows nothing.
    if (closeup && upitemcontroller) upitemcontroller->open(closeup->name());
  } else {
    state = {false, false};
    ItemFocusObj = nullptr;
  }
}

// ---- consuming

void ItemController::ItemUsed(eng::SceneObject* obj) {
  ItemUsed(obj, true);
}

void ItemController::ItemUsed(eng::SceneObject* obj, bool is_Se) {
  // The box is found through the icon's parent, so this lookup has to come before the icon is
  // detached below.
  const int k = carried_box(obj, "ItemUsed");
  if (k < 0) return;
  if (is_Se) play_se(kUseSound);
  set_box_sprite(ItemBoxs[k].get(), itemFocusOffSprite);
  all_states_idle();
  // Out of its box at once, so that a get in this frame can fill the box; the name stays
  // readable (through `ItemFocusObj` too) until the end of the frame.
  obj->set_parent(nullptr);
  obj->destroy();
  all_boxes_off();
}

void ItemController::ItemUsedWithoutConsume(eng::SceneObject* obj) {
  const int k = carried_box(obj, "ItemUsedWithoutConsume");
  if (k < 0) return;
  play_se(kUseSound);
  set_box_sprite(ItemBoxs[k].get(), itemFocusOffSprite);
  all_states_idle();
}

void ItemController::ItemUsedWithoutDestroy(eng::SceneObject* obj) {
  const int k = carried_box(obj, "ItemUsedWithoutDestroy");
  if (k < 0) return;
  // Has to run while the icon is still in its box, because it looks the box up again; moving the
  // icon first would make it log an error and skip the sound and reset.
  ItemUsedWithoutConsume(obj);
  if (!Hiddenbox) return;
  // Back in the pool, the icon can be found by name and taken again, and its tap handler is still
  // attached.
  obj->set_parent(Hiddenbox.get());
  obj->rect().anchored_position = {0, 0};
}

// ---- the close-up's close button and small helpers

void ItemController::hiddenCloseButton() {
  if (eng::SceneObject* close = UpItem ? UpItem->find_child("Close") : nullptr)
    close->set_active(false);
}

void ItemController::showCloseButton() {
  if (eng::SceneObject* close = UpItem ? UpItem->find_child("Close") : nullptr)
    close->set_active(true);
}

void ItemController::SetOpacity(eng::Image* image, float alpha) {
  if (image) image->set_alpha(alpha);
}

void ItemController::ItemAllInteractableNO() {
  // Reaches only the icons that are in boxes now; one that arrives from the pool later brings its
  // own setting.
  for (const auto& box : ItemBoxs) {
    if (!box) continue;
    for (const auto& icon : box->children()) {
      if (auto* button = icon->get_component<eng::Button>()) button->interactable = false;
    }
  }
}

void ItemController::ItemAllInteractableYES() {
  for (const auto& box : ItemBoxs) {
    if (!box) continue;
    for (const auto& icon : box->children()) {
      if (auto* button = icon->get_component<eng::Button>()) button->interactable = true;
    }
  }
}

eng::Ref<eng::SceneObject> ItemController::getItemInfoWithName(const std::string& objname,
                                                               int index) const {
  int seen = 0;
  for (const auto& box : ItemBoxs) {
    eng::SceneObject* first = box && box->child_count() > 0 ? box->child(0) : nullptr;
    if (!first || first->name() != objname) continue;
    // index counts items of the same name in box order. With "key" in boxes 1 and 4, index 0 gives
    // the icon in box 1, index 1 the one in box 4, and index 2 finds nothing.
    if (seen++ == index) return first;
  }
  return nullptr;
}

bool ItemController::checkItemExistWithName(const std::string& objname, int index) const {
  return !objname.empty() && getItemInfoWithName(objname, index);
}

// The quiet way in: no sound, dialogue or tutorial, and no state written to the table. With a full
// bar, or without such an icon in the pool, nothing happens.
void ItemController::ItemGetOnStart(const std::string& name) {
  if (name.empty()) return;
  put_pool_icon_in_box(name);
}

eng::Ref<eng::SceneObject> ItemController::createItemWithName(const std::string& name) {
  if (name.empty()) return nullptr;
  return engine().create_object(name);
}

// Despite taking an object, it uses only the name and leaves the object in the scene. The sound
// plays even when nothing could be boxed.
void ItemController::ItemGetWithoutDestroy(eng::SceneObject* item) {
  play_se(kUseSound);
  if (item) put_pool_icon_in_box(item->name());
}

void ItemController::ItemGetWithoutUpWindow(eng::SceneObject* item) {
  play_se(kUseSound);
  log().debug("item === " + (item ? item->name() : std::string("null")));
  if (item) put_pool_icon_in_box(item->name());
}

void ItemController::AddCompleteInitItem(const std::string& key, std::function<void()> onComplete) {
  // The first action queued under a key stays and a later one with the same key is dropped. One
  // queued after the set-up has finished runs only if InitItem is called again.
  CompleteInitItems.try_emplace(key, std::move(onComplete));
}

// ---- tutorials

eng::Routine ItemController::Thutorial_wait() {
  co_await eng::wait_seconds(kTutorialDelay);
  call_director("TutotialShow");
  auto& prefs = engine().service<eng::Preferences>();
  // Stored only after the panel has been asked for, so a routine that ends during the delay leaves
  // the tutorial still due.
  prefs.set_int(kTutorialFirstGetKey, kFlagShown);
  prefs.save();
  isThutorial_syokai = kFlagShown;
}

eng::Routine ItemController::Thutorial_wait3() {
  co_await eng::wait_seconds(kTutorialDelay);
  call_director("TutotialShow3");
  auto& prefs = engine().service<eng::Preferences>();
  prefs.set_int(kTutorialTarpKey, kFlagShown);
  prefs.save();
  isThutorial_sankai = kFlagShown;
}

// ---- private helpers

ItemController::BoxState& ItemController::box_state(int box) {
  // Lets ten separate fields be addressed by box number. The names count from one, so box 0 is
  // isItem1_Stat and box 9 is isItem10_Stat. The index is not checked and must lie in 0 to 9.
  static constexpr BoxState ItemController::*kStates[kBoxCount] = {
      &ItemController::isItem1_Stat, &ItemController::isItem2_Stat, &ItemController::isItem3_Stat,
      &ItemController::isItem4_Stat, &ItemController::isItem5_Stat, &ItemController::isItem6_Stat,
      &ItemController::isItem7_Stat, &ItemController::isItem8_Stat, &ItemController::isItem9_Stat,
      &ItemController::isItem10_Stat};
  return this->*kStates[box];
}

int ItemController::box_index(const eng::SceneObject* box) const {
  if (!box) return -1;
  for (int k = 0; k < kBoxCount; ++k) {
    if (box->name() == "box" + std::to_string(k)) return k;
  }
  return -1;
}

eng::SceneObject* ItemController::first_empty_box() const {
  for (const auto& box : ItemBoxs) {
    // Any child at all makes a box count as taken, so a decoration placed under a box would block
    // it. Before InitItem the list is empty and the result is null, just as for a full bar.
    if (box && box->child_count() == 0) return box.get();
  }
  return nullptr;
}

// Compares the direct parent with the collected boxes by identity. The operation name serves the
// log only; callers must stop on -1, since they use the result as an index.
int ItemController::carried_box(eng::SceneObject* obj, const char* operation) const {
  if (!obj) {
    log().error(std::string(operation) + ": no item given");
    return -1;
  }
  for (int k = 0; k < static_cast<int>(ItemBoxs.size()); ++k) {
    if (ItemBoxs[k] && obj->parent() == ItemBoxs[k].get()) return k;
  }
  log().error(std::string(operation) + ": no item box holds " + obj->name());
  return -1;
}

void ItemController::set_box_sprite(eng::SceneObject* box, const eng::SpritePtr& sprite) {
  if (auto* image = box ? box->get_component<eng::Image>() : nullptr) image->sprite = sprite;
}

void ItemController::all_boxes_off() {
  for (const auto& box : ItemBoxs) set_box_sprite(box.get(), itemFocusOffSprite);
}

void ItemController::all_states_idle() {
  for (int k = 0; k < kBoxCount; ++k) box_state(k) = {false, false};
}

eng::SceneObject* ItemController::put_pool_icon_in_box(const std::string& name) {
  eng::SceneObject* icon = Hiddenbox ? Hiddenbox->find_child(name) : nullptr;
  eng::SceneObject* box = first_empty_box();
  // An icon already taken is no longer in the pool, so asking for the same name again moves
  // nothing.
  if (!icon || !box) return nullptr;
  icon->set_parent(box);
  icon->rect().anchored_position = {0, 0};
  return icon;
}

void ItemController::play_se(const char* name) {
  SoundManager::Instance(engine()).playSE(name, 0);
}

void ItemController::call_director(const char* operation, const std::vector<eng::Value>& args) {
  if (!gamecontroller) {
    log().warning(std::string("ItemController: no stage director for ") + operation);
    return;
  }
  // The operation is looked up by name at run time, so a misspelt or unregistered one shows up
  // only as this logged error, and the item operation carries on.
  eng::CallResult result = eng::call(gamecontroller, operation, args);
  if (!result.done()) {
    log().error(std::string("ItemController: ") + operation + ": " + eng::to_string(result.status) +
                (result.error.empty() ? "" : " " + result.error));
  }
}

}  // namespace game
