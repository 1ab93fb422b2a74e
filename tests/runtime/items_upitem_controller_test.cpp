// The item close-up: gathering the views at stage start (containers split, repeated names
// renamed), triggers on the parts of "Get" views, the state hand-over over all rows, `open` and
// `close` with their refusals and logs, and the "Close" button.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/event_trigger.h"
#include "runtime/data/database.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/util/bloker.h"
#include "stages/stage/split_hidden.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

using game::SplitHidden;

// An area screen on a page, so that the window stack finds a started screen there.
class ScreenProbe : public game::ABCDEFG {
  ENGINE_CLASS(ScreenProbe, game::ABCDEFG)

 public:
  // Left empty, so moving between areas in these tests has no effect beyond what the window
  // controller does itself.
  void OnShowScreen() override {}
};

// Each test calls build(), adds its views and runs a frame before InitItemDataSource, because the
// set-up gathers only what is already under the close-up root.
class CloseUpTest : public ItemsTest {
 protected:
  eng::SceneObject* hiddens() const { return up_item->find_child("Hiddens"); }
  eng::SceneObject* shown() const { return up_item->find_child("Show"); }
  // Adds a holder carrying the SplitHidden marker directly under the close-up root. The marker is
  // what makes set-up empty and destroy it; a holder without one is left alone.
  eng::SceneObject& container(const std::string& name) {
    auto& holder = engine.create_object(name, up_item);
    holder.add_component<SplitHidden>();
    return holder;
  }
  // Joins the direct children's names in sibling order with single spaces, so a comparison checks
  // the order as well as the contents. A holder without children gives an empty string, and the
  // holder must not be null.
  std::string names(const eng::SceneObject* holder) const {
    std::string out;
    for (const auto& child : holder->children()) out += (out.empty() ? "" : " ") + child->name();
    return out;
  }
  // Counts the triggers on the object itself; those on its children are not included.
  size_t triggers(const eng::SceneObject* object) const {
    return object->get_components<eng::EventTrigger>().size();
  }
  // Gives the log line in the controller's own form: operation "open" with text "x" becomes
  // "UpitemController/open: x".
  std::string step_log(const std::string& operation, const std::string& text) const {
    return "UpitemController/" + operation + ": " + text;
  }
  // A press on `part` as its triggers get it.
  void press(eng::SceneObject& part) {
    // The event goes straight to the part's own triggers with no hit test, so both hit fields are
    // filled in by hand. On a part without triggers the press silently does nothing.
    eng::PointerEventData data;
    data.hit = part;
    data.press_hit = part;
    for (auto* trigger : part.get_components<eng::EventTrigger>()) {
      trigger->on_pointer_event(eng::PointerEventKind::kPointerDown, data);
    }
  }
};

TEST_F(CloseUpTest, ContainersAreSplitIntoHiddensAndRepeatedNamesRenamed) {
  build();
  add_view("item_key");
  auto& first = container("SetA");
  add_view("item_axe", &first);
  add_view("item_used", &first);
  auto& second = container("SetB");
  add_view("item_axe", &second);
  add_view("item_have", &second);
  add_view("item_used", &second);
  auto& plain = engine.create_object("Plain", up_item);
  add_view("item_tarp_body", &plain);
  frame();
  upitem->InitItemDataSource();

  // Views already in Hiddens come first, then SetA's two. From SetB the new name item_have moves
  // before the two repeated ones, which get the container's name as a suffix: item_axe becomes
  // item_axe_SetB. View names in Hiddens therefore stay unique for lookups by name.
  EXPECT_EQ(names(hiddens()), "item_key item_axe item_used item_have item_axe_SetB item_used_SetB");
  // Destruction is deferred: the emptied containers are only marked here and are gone from the
  // root after the next frame.
  EXPECT_TRUE(first.destroy_pending());
  EXPECT_TRUE(second.destroy_pending());
  EXPECT_FALSE(plain.destroy_pending());
  EXPECT_EQ(names(&plain), "item_tarp_body");
  frame();
  EXPECT_EQ(up_item->find_child("SetA"), nullptr);
}

TEST_F(CloseUpTest, PartsOfGetViewsGetTriggers) {
  build();
  auto& axe = add_view("item_axe");
  for (const char* part : {"blade", "handle", "deco"}) engine.create_object(part, &axe);
  auto& unlocked = add_view("item_key_unlock");
  engine.create_object("blade", &unlocked);
  auto& car = add_view("b_car");  // a "Win" row: not an item view
  engine.create_object("blade", &car);
  frame();
  upitem->InitItemDataSource();

  EXPECT_EQ(triggers(axe.find_child("blade")), 1u);
  EXPECT_EQ(triggers(axe.find_child("handle")), 1u);
  EXPECT_EQ(triggers(axe.find_child("deco")), 0u);
  // The trigger belongs on the part that is pressed, so the view itself gets none.
  EXPECT_EQ(triggers(&axe), 0u);
  EXPECT_EQ(triggers(unlocked.find_child("blade")), 1u);
  EXPECT_EQ(triggers(car.find_child("blade")), 0u);
}

TEST_F(CloseUpTest, SetUpBindsHidesTheRootAndHandsEveryViewItsState) {
  build();
  auto& axe_view = add_view("item_axe");
  auto& used_view = add_view("item_used");
  auto& part = engine.create_object("handle", &used_view);
  // Restore scripts on the views: injected as the stage scene injects them.
  auto& axe = axe_view.add_component<item_axe>();
  used_view.add_component<RecordingRestore>();
  part.add_component<RecordingRestore>();
  // The states must be saved before InitItemDataSource, which reads them for the hand-over.
  query->UpdObjectData("item_axe", "AVAILABLE");
  query->UpdObjectData("handle", "USED");
  frame();
  // Sets the window controller's ready flag by hand, since the restores are expected to have run
  // by the time the set-up call returns.
  upwin->windowOK = true;
  upitem->InitItemDataSource();

  EXPECT_EQ(upitem->Show.get(), shown());
  EXPECT_EQ(upitem->Hiddens.get(), hiddens());
  EXPECT_EQ(upitem->Close.get(), up_item->find_child("Close"));
  EXPECT_FALSE(up_item->active_self());
  // Both controllers are ready, so every restore ran inside the hand-over.
  EXPECT_EQ(RecordingRestore::log_of(engine),
            (Lines{"item_used InitTask [USED]", "handle InitTask [USED]"}));
  // Only the AVAILABLE item takes a box, the first of ten; the USED view and part take none.
  // Filling the box does not select it, so the focus stays on none.
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(axe.itemController.get(), items);
}

TEST_F(CloseUpTest, OpenMovesTheViewIntoShowAndCloseBringsItBack) {
  build();
  auto& axe = add_view("item_axe");
  // Values other than the defaults make the effect of open visible: the rotation must go from 30
  // to 0 while the scale of 2 survives.
  axe.rect().scale = {2, 2};
  axe.rect().rotation = 30;
  add_view("item_key");
  // The stage director with its input blocker, down for now.
  auto& blocker_object = engine.create_object("Bloker");
  auto& real_director = engine.create_object("Director").add_component<game::GameController>();
  real_director.bloker = &blocker_object.add_component<game::Bloker>();
  blocker_object.set_active(false);
  // The controller already exists at this point, so it is injected again after the binding to
  // receive this director with its blocker.
  engine.active_injector().bind("gameController", eng::Ref<game::GameController>(real_director));
  engine.active_injector().inject(*upitem);
  frame();
  upitem->InitItemDataSource();

  upitem->open("item_axe");
  EXPECT_TRUE(blocker_object.active_self());
  EXPECT_TRUE(up_item->active_self());
  EXPECT_EQ(axe.parent(), shown());
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
  // Anchors from 0 to 1 with no size delta stretch the view over the whole of Show, whatever size
  // it had in Hiddens.
  EXPECT_EQ(axe.rect().anchor_min.x, 0);
  EXPECT_EQ(axe.rect().anchor_max.y, 1);
  EXPECT_EQ(axe.rect().size_delta.x, 0);
  EXPECT_EQ(axe.rect().rotation, 0);
  EXPECT_EQ(axe.rect().scale.x, 2);  // its own scale is kept
  EXPECT_TRUE(logged(step_log(
      "do1", "（通常）遷移元「Hiddens」からオブジェクト「item_axe」を遷移先「Show」へ移します。")));

  // Another view passes through closed.
  upitem->open("item_key");
  // No close is needed between two opens: the shown view goes back to Hiddens before the next one
  // moves in, so Show holds one view at a time.
  EXPECT_EQ(axe.parent(), hiddens());
  EXPECT_EQ(names(shown()), "item_key");

  upitem->close();
  EXPECT_FALSE(up_item->active_self());
  EXPECT_EQ(names(shown()), "");
  EXPECT_EQ(upitem->currentObjectName, "");
}

TEST_F(CloseUpTest, RefusedAndMissingOpens) {
  build();
  add_view("item_axe");
  frame();
  upitem->InitItemDataSource();
  upitem->open("item_axe");
  // Drops the lines of the first open, so that the checks below can match only what the later
  // calls log.
  engine.log().clear_capture();

  // The name is already the current one, so the call is refused with a log line and the view stays
  // in Show.
  upitem->open("item_axe");
  EXPECT_TRUE(logged(step_log("open", "（例外）このアイテム名はすでにopenしています。")));
  EXPECT_EQ(names(shown()), "item_axe");

  // By name with no text.
  EXPECT_TRUE(eng::call(*upitem, "open", {eng::Value()}).done());
  EXPECT_TRUE(logged(step_log("open", "（例外）オブジェクト名がNULLです。")));

  // A name with no view: the previous view goes back, the close-up shows empty and keeps the name.
  upitem->open("item_gone");
  EXPECT_EQ(names(shown()), "");
  EXPECT_EQ(names(hiddens()), "item_axe");
  EXPECT_TRUE(up_item->active_self());
  EXPECT_EQ(upitem->currentObjectName, "item_gone");
  EXPECT_TRUE(logged(step_log(
      "do1", "（例外）遷移元「Hiddens」に指定のオブジェクト「item_gone」が存在しません。")));

  // The name item_gone is still current although no view is shown. This close clears it, which is
  // what lets the next close meet an empty name.
  upitem->close();
  engine.log().clear_capture();
  // Closing while nothing is shown only hides the root and logs.
  upitem->close();
  EXPECT_FALSE(up_item->active_self());
  EXPECT_TRUE(logged(
      step_log("do1", "（例外・通常）currentObjectNameはNULLまたは空文字なのでスルーします。")));
}

TEST_F(CloseUpTest, MissingHolderAndRowsAreLogged) {
  build();
  // The holder is looked up by name, so renaming it is enough to make it count as missing.
  up_item->find_child("Hiddens")->set_name("Elsewhere");
  // With no rows the set-up has no item data. Both problems are logged in one call, so the first
  // does not stop the set-up before it looks for the holder.
  db().run(R"(DELETE FROM "ObjectDataSource")");
  frame();
  upitem->InitItemDataSource();
  EXPECT_TRUE(logged(step_log(
      "objInit", "（例外）「sourceStore」のデーターが取得できていない可能性があります。")));
  EXPECT_TRUE(logged(step_log("objInit", "（例外）「UpItem/Hiddens」が取得できませんでした。")));
  // With no Hiddens to take a view from, open gives up before it shows the root.
  upitem->open("item_axe");
  EXPECT_TRUE(logged(step_log("open", "（例外）HiddensがNULLです。")));
  EXPECT_FALSE(up_item->active_self());
}

TEST_F(CloseUpTest, CloseButtonClosesWithTheButtonSound) {
  build();
  add_view("item_axe");
  frame();
  upitem->InitItemDataSource();
  upitem->open("item_axe");
  // Forgets the sounds requested so far, so that the one checked below comes from the click.
  clear_sounds();
  up_item->find_child("Close")->get_component<eng::Button>()->click();
  EXPECT_FALSE(up_item->active_self());
  EXPECT_EQ(upitem->currentObjectName, "");
  EXPECT_TRUE(sound("serif_tap"));
}

TEST_F(CloseUpTest, RenameSwapsAViewForAnother) {
  build();
  add_view("item_axe");
  add_view("item_axe2");
  frame();
  upitem->InitItemDataSource();
  // The second name is freed first: its view becomes item_axe_backup, then item_axe2 takes the
  // name item_axe. Neither view changes its place among the siblings.
  upitem->rename("item_axe2", "item_axe");
  EXPECT_EQ(names(hiddens()), "item_axe_backup item_axe");
  // A source name without a view changes nothing, so the existing item_axe is not pushed into a
  // second backup.
  upitem->rename("item_none", "item_axe");
  EXPECT_EQ(names(hiddens()), "item_axe_backup item_axe");
}

TEST_F(CloseUpTest, AGetPartOfAViewIsPickedUpWithItsOwnCloseUp) {
  build();
  auto& axe = add_view("item_axe");
  auto& handle_part = engine.create_object("handle", &axe);
  // The name handle now stands for both a part of the axe and a view of its own, which is the view
  // shown after the pick-up.
  add_view("handle");
  engine.create_object("handle", pool).add_component<eng::Button>();
  frame();
  upitem->InitItemDataSource();
  items->ItemGet("item_axe", {}, true);
  // Empties the director's record, leaving only what the press causes for the check below.
  director->take();

  press(handle_part);
  EXPECT_EQ(director->take(), (Lines{"SerifShow get_handle"}));
  // The picked part takes the next free box after item_axe, and the close-up switches from the axe
  // to the handle's own view.
  EXPECT_EQ(boxes(), "item_axe handle - - - - - - - -");
  EXPECT_EQ(upitem->currentObjectName, "handle");
  EXPECT_EQ(state("handle"), "AVAILABLE");
  EXPECT_FALSE(handle_part.destroy_pending());  // no delete list: the part stays
}

TEST_F(CloseUpTest, AWindowPushedOverTheCloseUpLeavesItOpenUnderneath) {
  build();
  auto& windows_canvas = engine.find("UPWindow")->add_component<eng::Canvas>();
  // The window canvas starts one below the item canvas, 2 against 3, so that the change made by a
  // push can be seen.
  windows_canvas.sorting_order = 2;
  auto& item_canvas = engine.find("UpItemCanvas")->add_component<eng::Canvas>();
  item_canvas.sorting_order = 3;
  engine.find("UI/Screen/Content/B")->add_component<ScreenProbe>();
  engine.find("UI/Screen/Content/A")->add_component<ScreenProbe>();
  auto& window = engine.create_object("w_b_lid", upwin->WinB.get());
  add_view("item_axe");
  frame();
  upitem->InitItemDataSource();
  upwin->setCurrentScreen("A");
  upitem->open("item_axe");

  // The prefix and the name together give w_b_lid, which is found in area B's group. The last
  // argument makes B the current screen while the window is up.
  upwin->push("b_lid", "w_", true, "", std::string("B"));
  EXPECT_EQ(window.parent(), upwin->Show.get());
  EXPECT_EQ(upwin->currentScreen, "B");
  // The push raises the window canvas from 2 to 3 and leaves the close-up active with its view in
  // place; the pop must put back both the order and the screen A.
  EXPECT_EQ(windows_canvas.sorting_order, 3);
  EXPECT_TRUE(up_item->active_self());
  EXPECT_EQ(names(shown()), "item_axe");

  upwin->pop();
  EXPECT_EQ(window.parent(), upwin->WinB.get());
  EXPECT_EQ(upwin->currentScreen, "A");
  EXPECT_EQ(windows_canvas.sorting_order, 2);
  EXPECT_TRUE(up_item->active_self());
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
}

TEST_F(CloseUpTest, AWinPartOfAnotherAreaLooksInTheCurrentAreasGroup) {
  build();
  engine.find("UI/Screen/Content/A")->add_component<ScreenProbe>();
  // The window exists only in area B's group, while the current area will be A.
  engine.create_object("w_b_car", upwin->WinB.get());
  auto& axe = add_view("item_axe");
  auto& car_part = engine.create_object("b_car", &axe);
  frame();
  upitem->InitItemDataSource();
  upwin->setCurrentScreen("A");
  upitem->open("item_axe");

  press(car_part);
  // The lookup in A's group finds no w_b_car, so nothing is stacked, the window root stays hidden
  // and the close-up keeps its item.
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(upwin->UpWindow->active_self());
  EXPECT_EQ(upwin->WinB->find_child("w_b_car")->parent(), upwin->WinB.get());
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
}

}  // namespace
}  // namespace itemstest
