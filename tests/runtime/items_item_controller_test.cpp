// The item bar: taking items visibly and silently, the selection cycle, consuming, refilling,
// the full bar, the tutorials and their preferences.
#include <gtest/gtest.h>

#include "engine/assets/preferences.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

using game::ItemController;

class ItemBarTest : public ItemsTest {};

TEST_F(ItemBarTest, FirstFrameFindsTheBoxesAndReportsReady) {
  // Only the scene is built here and no frame is stepped, so the checks before `frame` see the bar
  // before its start-up has run.
  build();
  EXPECT_FALSE(items->isCompleteInit);
  int ran = 0;
  items->AddCompleteInitItem("k", [&] { ++ran; });
  items->AddCompleteInitItem("k", [&] { ran += 10; });  // a key already queued is kept
  frame();
  EXPECT_TRUE(items->isCompleteInit);
  // The count tells the cases apart: replacing the first callback would give 10 and running both
  // would give 11, so 1 means the first one ran alone.
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(items->CompleteInitItems.empty());
  EXPECT_EQ(items->upitemcontroller.get(), upitem);
  ASSERT_EQ(items->ItemBoxs.size(), 10u);
  EXPECT_EQ(items->ItemBoxs[7]->name(), "box7");
  // `build` assigns no sprite to the boxes, and a box whose sprite is neither of the two prints
  // "?". Ten dots therefore show that the first frame gave each box the unselected sprite.
  EXPECT_EQ(sprites(), "..........");
  EXPECT_EQ(boxes(), "- - - - - - - - - -");
}

TEST_F(ItemBarTest, VisibleGetPlaysTheDialogueAndSoundSelectsAndOpensTheCloseUp) {
  // `start_bar` also steps the first frame and drops the calls and sounds recorded so far, so what
  // is checked below comes from this test alone.
  start_bar();
  add_view("item_axe");
  // This is a scene object that merely shares its name with the pool icon and the close-up view.
  // The overload taking an object uses that name as the item id, which is how "get_item_axe" and
  // the state key come about.
  auto& pickup = engine.create_object("item_axe");
  auto& extra = engine.create_object("extra");
  // The null entry checks that a hole in the delete list is tolerated. The last argument asks for
  // the visible form, with dialogue, sound and selection.
  items->ItemGet(&pickup, {eng::Ref<eng::SceneObject>(extra), nullptr}, true);

  EXPECT_EQ(director->take(), (Lines{"SerifShow get_item_axe"}));
  EXPECT_TRUE(sound("getitem"));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(sprites(), "+.........");
  EXPECT_EQ(focus(), "item_axe");
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
  EXPECT_TRUE(up_item->active_self());
  // `build` starts the boxes at alpha 0.5, so 1.0 proves that the bar has changed it.
  EXPECT_FLOAT_EQ(items->ItemBoxs[0]->get_component<eng::Image>()->alpha(), 1.0f);
  EXPECT_EQ(state("item_axe"), "AVAILABLE");
  // One digit per row of `kProgress`, in its order: item_axe, item_have, item_used2. 1 is a
  // cleared step and 9 a pending one, so writing AVAILABLE for the axe turns "999" into "199".
  EXPECT_EQ(cleared(), "199");
  // The delete list goes at the end of the frame; the pick-up itself is not in it.
  EXPECT_TRUE(extra.destroy_pending());
  EXPECT_FALSE(pickup.destroy_pending());
}

TEST_F(ItemBarTest, SilentRestoreOnlyMovesTheIconAndWritesTheState) {
  start_bar();
  // A visible get comes first so that there is a selection and a current close-up name for the
  // silent one to disturb. Both must still be item_key at the end.
  items->ItemGet("item_key", {}, true);
  director->take();
  clear_sounds();
  // Reached by name, as scene data may bind it.
  ASSERT_TRUE(
      eng::call(*items, "ItemGet", {std::string("item_axe"), ItemController::ObjectList{}, false})
          .done());

  EXPECT_TRUE(director->take().empty());
  EXPECT_FALSE(sound("getitem"));
  EXPECT_EQ(boxes(), "item_key item_axe - - - - - - - -");
  // Every box back to unselected, yet the selection stays.
  EXPECT_EQ(sprites(), "..........");
  EXPECT_EQ(focus(), "item_key");
  EXPECT_EQ(upitem->currentObjectName, "item_key");
  EXPECT_EQ(state("item_axe"), "AVAILABLE");
}

TEST_F(ItemBarTest, SavedStateIsWrittenUnlessAlreadyAvailableOrUsed) {
  start_bar();
  struct Case {
    const char* id;
    const char* after;
  };
  // The starting states come from `kRows`: empty, USED, USED2 and AVAILABLE. Only USED and
  // AVAILABLE hold back the write; USED2 does not count as used here and is overwritten with
  // AVAILABLE.
  for (const Case& c : {Case{"item_axe", "AVAILABLE"}, Case{"item_used", "USED"},
                        Case{"item_used2", "AVAILABLE"}, Case{"item_have", "AVAILABLE"}}) {
    items->ItemGet(c.id, {}, false);
    EXPECT_EQ(state(c.id), c.after) << c.id;
  }
  // "item_have" was not written again, so its pending step stays pending.
  EXPECT_EQ(cleared(), "191");
}

TEST_F(ItemBarTest, GetWithoutAPoolIconStopsAfterTheDialogueAndSound) {
  start_bar();
  // This moves the icon from the pool to box0, so the second get below finds none in the pool.
  items->ItemGet("item_axe", {}, true);
  director->take();
  clear_sounds();
  auto& doomed = engine.create_object("doomed");
  // A get that runs to its end overwrites USED2 with AVAILABLE, so this value still being there
  // afterwards shows that the second get stopped before the write.
  query->UpdObjectData("item_axe", "USED2");
  items->ItemGet("item_axe", {eng::Ref<eng::SceneObject>(doomed)}, true);  // already carried

  EXPECT_EQ(director->take(), (Lines{"SerifShow get_item_axe"}));
  EXPECT_TRUE(sound("getitem"));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(state("item_axe"), "USED2");
  // The early stop also spares the delete list: an object to be removed from the scene stays when
  // no icon was moved.
  EXPECT_FALSE(doomed.destroy_pending());
}

TEST_F(ItemBarTest, FullBarRefusesTheItemWithTheHandLimitDialogue) {
  std::vector<std::string> icons;
  for (int i = 0; i < 11; ++i) icons.push_back("item_" + std::to_string(i));
  icons.push_back("item_axe");
  build(icons);
  frame();
  // Silent gets fill box0 to box9 without selecting anything, which is why the focus is still
  // "none" after the refusal. item_10 and item_axe stay in the pool.
  for (int i = 0; i < 10; ++i) items->ItemGet("item_" + std::to_string(i), {}, false);
  director->take();
  clear_sounds();
  items->ItemGet("item_key", {}, true);  // has a row but no icon here: not a refusal
  director->take();
  clear_sounds();

  auto& pickup = engine.create_object("item_axe");
  // The pick-up is in its own delete list this time, so a refusal that still worked through the
  // list would take the item out of the scene for good.
  items->ItemGet(&pickup, {eng::Ref<eng::SceneObject>(pickup)}, true);
  // The hand-limit line replaces the get line. The check for a free box must therefore come before
  // the get dialogue and the sound.
  EXPECT_EQ(director->take(), (Lines{"SerifShow STAGE6_手持ちMAX"}));
  EXPECT_FALSE(sound("getitem"));
  EXPECT_EQ(pool->find_child("item_axe")->parent(), pool);
  EXPECT_EQ(state("item_axe"), "");
  EXPECT_EQ(cleared(), "999");
  EXPECT_FALSE(pickup.destroy_pending());
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(upitem->currentObjectName, "");

  // Once a box is free again the same pick-up is taken.
  items->ItemUsed(carried("item_3"));
  // Freeing box3 takes effect at once, with no frame in between, and the icon lands in that box.
  // Now the delete list is carried out as well.
  items->ItemGet(&pickup, {eng::Ref<eng::SceneObject>(pickup)}, true);
  EXPECT_EQ(items->ItemBoxs[3]->child(0)->name(), "item_axe");
  EXPECT_EQ(state("item_axe"), "AVAILABLE");
  EXPECT_TRUE(pickup.destroy_pending());
}

TEST_F(ItemBarTest, AnItemHandedOutByTheGetBlocksFirstLineFindsTheBoxTaken) {
  start_bar();
  director->on_serif = [&](const std::string& key) {
    // The test on the key ends the recursion: the inner get plays "get_item_key", which enters
    // this callback again and must not start another get.
    if (key == "get_item_axe") items->ItemGet("item_key", {}, true);
  };
  items->ItemGet("item_axe", {}, true);
  EXPECT_EQ(director->take(), (Lines{"SerifShow get_item_axe", "SerifShow get_item_key"}));
  // The inner get runs while the outer one is still inside `SerifShow`. It lands in box1, so the
  // outer get must have claimed box0 before playing its line; otherwise both would pick the same
  // box.
  EXPECT_EQ(boxes(), "item_axe item_key - - - - - - - -");
  // The outer get selects its item after the dialogue call returns, so its selection replaces the
  // one made by the inner get.
  EXPECT_EQ(focus(), "item_axe");
  EXPECT_EQ(state("item_key"), "AVAILABLE");
}

TEST_F(ItemBarTest, ASilentRestoreIntoAFullBarSaysNothing) {
  std::vector<std::string> icons;
  for (int i = 0; i < 10; ++i) icons.push_back("item_" + std::to_string(i));
  icons.push_back("item_axe");
  build(icons);
  frame();
  for (int i = 0; i < 10; ++i) items->ItemGet("item_" + std::to_string(i), {}, false);
  director->take();
  // The bar is as full as in the refusal test, but the silent form must not play the hand-limit
  // line. The icon stays in the pool and no state is written.
  items->ItemGet("item_axe", {}, false);
  EXPECT_TRUE(director->take().empty());
  EXPECT_EQ(pool->find_child("item_axe")->parent(), pool);
  EXPECT_EQ(state("item_axe"), "");
}

TEST_F(ItemBarTest, TapsCycleIdleSelectedZoomedAndResetOtherBoxes) {
  start_bar();
  add_view("item_axe");
  items->ItemGet("item_axe", {}, false);
  items->ItemGet("item_key", {}, false);  // no close-up view
  eng::SceneObject* axe = carried("item_axe");
  eng::SceneObject* key = carried("item_key");

  tap(axe);
  EXPECT_EQ(focus(), "item_axe");
  EXPECT_EQ(sprites(), "+.........");
  // The pair is {selected, zoomed}, and the members count from one: `isItem1_Stat` belongs to
  // box0. Taps on one icon lead from {false, false} to {true, false}, then {false, true}, then
  // back.
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{true, false}));
  // The first tap only selects; the close-up opens on the second.
  EXPECT_EQ(upitem->currentObjectName, "");

  tap(axe);
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{false, true}));
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
  EXPECT_EQ(focus(), "item_axe");
  EXPECT_EQ(sprites(), "+.........");

  tap(axe);
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{false, false}));
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(sprites(), "..........");

  // Another box starts its own cycle and resets the first one.
  tap(axe);
  // Box0 was left at {true, false} by the tap before. Tapping another box must clear that pair, or
  // the next tap on the axe would zoom at once instead of selecting.
  tap(key);
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{false, false}));
  EXPECT_EQ(items->isItem2_Stat, (ItemController::BoxState{true, false}));
  EXPECT_EQ(focus(), "item_key");
  EXPECT_EQ(sprites(), ".+........");
  // Without a close-up view the zoom changes only the state.
  upitem->close();
  tap(key);
  EXPECT_EQ(items->isItem2_Stat, (ItemController::BoxState{false, true}));
  EXPECT_EQ(upitem->currentObjectName, "");
  tap(key);
  EXPECT_EQ(focus(), "none");
}

TEST_F(ItemBarTest, InitItemAgainBindsEachIconOnce) {
  start_bar();
  items->ItemGet("item_axe", {}, false);
  // If each call added a click handler to those from the start, one tap would run three steps and
  // end at {false, false}, as if nothing had been tapped.
  items->InitItem();
  items->InitItem();
  tap(carried("item_axe"));
  // One tap, one step of the cycle.
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{true, false}));
}

TEST_F(ItemBarTest, ConsumedIconLeavesItsBoxAtOnceAndIsGoneNextFrame) {
  start_bar();
  items->ItemGet("item_axe", {}, false);
  items->ItemGet("item_key", {}, false);
  tap(carried("item_key"));
  // The pointer is kept because the icon is no longer found in a box once consumed. It is valid
  // only until the next `frame`, when the object is destroyed.
  eng::SceneObject* key = carried("item_key");
  items->ItemUsed(items->ItemFocusObj.get());

  EXPECT_TRUE(sound("decision28"));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(items->isItem2_Stat, (ItemController::BoxState{false, false}));
  EXPECT_EQ(sprites(), "..........");
  // The selected item's name is still readable in this frame, and the box can be filled again.
  EXPECT_EQ(focus(), "item_key");
  EXPECT_EQ(key->name(), "item_key");
  // The tarp goes into box1 in the same frame in which the key left it, so the search for an empty
  // box must not count an icon that is waiting to be destroyed.
  items->ItemGet("item_tarp_body", {}, false);
  EXPECT_EQ(boxes(), "item_axe item_tarp_body - - - - - - - -");
  frame();
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(icon("item_key"), nullptr);
}

TEST_F(ItemBarTest, NextGetFillsTheLowestEmptyBox) {
  start_bar();
  for (const char* id : {"item_axe", "item_key", "item_used", "item_used2", "item_have"}) {
    items->ItemGet(id, {}, false);
  }
  // The second argument turns off the use sound. Box1 is now a gap between filled boxes, so the
  // next get must choose it rather than box5.
  items->ItemUsed(carried("item_key"), false);
  EXPECT_FALSE(sound("decision28"));
  frame();
  items->ItemGet("item_tarp_body", {}, false);
  EXPECT_EQ(boxes(), "item_axe item_tarp_body item_used item_used2 item_have - - - - -");
}

TEST_F(ItemBarTest, ConsumingNothingOrAnUncarriedIconIsAnErrorAndChangesNothing) {
  start_bar();
  items->ItemGet("item_axe", {}, false);
  // Selecting the axe gives the failing calls something to spoil: its pair and the focus must come
  // through all three unchanged.
  tap(carried("item_axe"));
  items->ItemUsed(nullptr);
  EXPECT_TRUE(logged("ItemUsed: no item given"));
  eng::SceneObject* pooled = pool->find_child("item_key");
  items->ItemUsed(pooled);
  items->ItemUsedWithoutConsume(pooled);
  EXPECT_TRUE(logged("ItemUsed: no item box holds item_key"));
  EXPECT_TRUE(logged("ItemUsedWithoutConsume: no item box holds item_key"));
  EXPECT_FALSE(sound("decision28"));
  EXPECT_FALSE(pooled->destroy_pending());
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{true, false}));
  EXPECT_EQ(focus(), "item_axe");
}

TEST_F(ItemBarTest, UseWithoutConsumeAndWithoutDestroyKeepTheIcon) {
  start_bar();
  items->ItemGet("item_axe", {}, false);
  tap(carried("item_axe"));
  // This form plays the sound and resets the box's pair, but leaves the icon in its box and the
  // item in focus.
  items->ItemUsedWithoutConsume(carried("item_axe"));
  EXPECT_TRUE(sound("decision28"));
  EXPECT_EQ(items->isItem1_Stat, (ItemController::BoxState{false, false}));
  EXPECT_EQ(focus(), "item_axe");
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  // Here the icon does leave the box, but it returns to the pool instead of being destroyed, so a
  // later get could find it again.
  items->ItemUsedWithoutDestroy(carried("item_axe"));
  EXPECT_EQ(boxes(), "- - - - - - - - - -");
  EXPECT_NE(pool->find_child("item_axe"), nullptr);
}

TEST_F(ItemBarTest, CloseButtonAndBoxQueries) {
  start_bar();
  items->hiddenCloseButton();
  EXPECT_FALSE(up_item->find_child("Close")->active_self());
  items->showCloseButton();
  EXPECT_TRUE(up_item->find_child("Close")->active_self());

  items->ItemGetOnStart("item_axe");
  // An empty name is accepted and puts nothing in the bar.
  items->ItemGetOnStart("");
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  // The index is that of the box, counted from zero. An empty name matches nothing, even in a box
  // that holds an icon.
  EXPECT_TRUE(items->checkItemExistWithName("item_axe", 0));
  EXPECT_FALSE(items->checkItemExistWithName("item_axe", 1));
  EXPECT_FALSE(items->checkItemExistWithName("", 0));
  EXPECT_EQ(items->createItemWithName(""), nullptr);
  items->ItemAllInteractableNO();
  EXPECT_FALSE(carried("item_axe")->get_component<eng::Button>()->interactable);
  items->ItemAllInteractableYES();
  EXPECT_TRUE(carried("item_axe")->get_component<eng::Button>()->interactable);
}

// ---- tutorials

class TutorialTest : public ItemsTest {
 protected:
  eng::Preferences& prefs() { return engine.service<eng::Preferences>(); }
};

TEST_F(TutorialTest, FirstGetEverShowsTheFirstTutorialOnce) {
  start_bar();
  items->ItemGet("item_axe", {}, false);  // a silent restore counts too
  items->ItemGet("item_key", {}, false);  // in the same moment: still one tutorial
  // The tutorial is delayed, not shown by the get itself: nothing has come after 11/60 s (about
  // 0.18 s), but it has after 13/60 s (about 0.22 s).
  frames(11);                             // 11/60 s
  EXPECT_TRUE(director->take().empty());
  frames(2);
  EXPECT_EQ(director->take(), (Lines{"TutotialShow"}));
  EXPECT_EQ(items->isThutorial_syokai, 1);
  // The 9 is the fallback for a key that is not stored, so reading 1 proves that the flag was
  // written.
  EXPECT_EQ(prefs().get_int("THUTORIAL_SYOKAI", 9), 1);
  // Stored: a fresh preferences store reads it back.
  eng::Preferences reread(engine);
  EXPECT_EQ(reread.get_int("THUTORIAL_SYOKAI", 9), 1);

  items->ItemGet("item_used", {}, false);
  engine.advance(1.0);
  EXPECT_TRUE(director->take().empty());
}

TEST_F(TutorialTest, AFlagAlreadyShownStartsNothing) {
  // Stored before `start_bar`, so that the flag is already there when the bar starts.
  prefs().set_int("THUTORIAL_SYOKAI", 1);
  start_bar();
  items->ItemGet("item_axe", {}, true);
  // One second is well past the tutorial's delay, so a pending call would have been recorded by
  // now.
  engine.advance(1.0);
  EXPECT_EQ(director->take(), (Lines{"SerifShow get_item_axe"}));
}

TEST_F(TutorialTest, TarpBodyShowsTheTarpTutorialWhileItsFlagIsNine) {
  // Marks the first tutorial as shown, so that the get below can start only the tarp's own.
  prefs().set_int("THUTORIAL_SYOKAI", 1);
  start_bar();
  items->ItemGet("item_tarp_body", {}, false);
  engine.advance(0.5);
  EXPECT_EQ(director->take(), (Lines{"TutotialShow3"}));
  EXPECT_EQ(prefs().get_int("THUTORIAL_SANKAI", 9), 1);
  EXPECT_EQ(prefs().get_int("THUTORIAL_NIKAI", 9), 9);

  // Again in a later stage: the bar of the new scene reads the flag and shows nothing.
  items->ItemUsed(carried("item_tarp_body"));
  frame();
  // The controllers hang under this object, so once it is gone the fixture's `items`, `director`
  // and `upitem` must not be used. Destruction waits for the next frame, hence the step before the
  // check.
  engine.destroy(*engine.find("Controller"));
  frame();
  ASSERT_EQ(engine.find("Controller"), nullptr);
  auto& other = engine.create_object("Bar2").add_component<ItemController>();
  // The pool and the director are not among the injector's bindings made in `build`, so the new
  // bar gets them by hand, before its first frame.
  other.Hiddenbox = pool;
  other.gamecontroller =
      eng::Ref<eng::Component>(engine.create_object("D2").add_component<FakeDirector>());
  frame();
  EXPECT_EQ(other.isThutorial_sankai, 1);
  other.ItemGet("item_tarp_body", {}, false);
  engine.advance(0.5);
  EXPECT_TRUE(dynamic_cast<FakeDirector*>(other.gamecontroller.get())->take().empty());
}

}  // namespace
}  // namespace itemstest
