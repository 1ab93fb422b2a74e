// The item close-up: gathering the views at stage start (containers split, repeated names
// renamed), triggers on the parts of "Get" views, the state hand-over over all rows, `open` and
// `close` with their refusals and logs, and the "Close" button.
#include <gtest/gtest.h>

#include "engine/ui/controls/event_trigger.h"
#include "runtime/data/database.h"
#include "tests/runtime/items_fixture.h"

namespace itemstest {
namespace {

// The marker of view containers, as the stage scripts provide it.
class SplitHidden : public eng::Behaviour {
  ENGINE_CLASS(SplitHidden, eng::Behaviour)
};

class CloseUpTest : public ItemsTest {
 protected:
  eng::SceneObject* hiddens() const { return up_item->find_child("Hiddens"); }
  eng::SceneObject* shown() const { return up_item->find_child("Show"); }
  eng::SceneObject& container(const std::string& name) {
    auto& holder = engine.create_object(name, up_item);
    holder.add_component<SplitHidden>();
    return holder;
  }
  std::string names(const eng::SceneObject* holder) const {
    std::string out;
    for (const auto& child : holder->children()) out += (out.empty() ? "" : " ") + child->name();
    return out;
  }
  size_t triggers(const eng::SceneObject* object) const {
    return object->get_components<eng::EventTrigger>().size();
  }
  std::string step_log(const std::string& operation, const std::string& text) const {
    return "UpitemController/" + operation + ": " + text;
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

  EXPECT_EQ(names(hiddens()), "item_key item_axe item_used item_have item_axe_SetB item_used_SetB");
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
  query->UpdObjectData("item_axe", "AVAILABLE");
  query->UpdObjectData("handle", "USED");
  frame();
  upwin->windowOK = true;
  upitem->InitItemDataSource();

  EXPECT_EQ(upitem->Show.get(), shown());
  EXPECT_EQ(upitem->Hiddens.get(), hiddens());
  EXPECT_EQ(upitem->Close.get(), up_item->find_child("Close"));
  EXPECT_FALSE(up_item->active_self());
  // Both controllers are ready, so every restore ran inside the hand-over.
  EXPECT_EQ(RecordingRestore::log_of(engine), (Lines{"item_used InitTask [USED]", "handle InitTask [USED]"}));
  EXPECT_EQ(boxes(), "item_axe - - - - - - - - -");
  EXPECT_EQ(focus(), "none");
  EXPECT_EQ(axe.itemController.get(), items);
}

TEST_F(CloseUpTest, OpenMovesTheViewIntoShowAndCloseBringsItBack) {
  build();
  auto& axe = add_view("item_axe");
  axe.rect().scale = {2, 2};
  axe.rect().rotation = 30;
  add_view("item_key");
  frame();
  upitem->InitItemDataSource();

  upitem->open("item_axe");
  EXPECT_TRUE(up_item->active_self());
  EXPECT_EQ(axe.parent(), shown());
  EXPECT_EQ(upitem->currentObjectName, "item_axe");
  EXPECT_EQ(axe.rect().anchor_min.x, 0);
  EXPECT_EQ(axe.rect().anchor_max.y, 1);
  EXPECT_EQ(axe.rect().size_delta.x, 0);
  EXPECT_EQ(axe.rect().rotation, 0);
  EXPECT_EQ(axe.rect().scale.x, 2);  // its own scale is kept
  EXPECT_TRUE(logged(step_log("do1", "（通常）遷移元「Hiddens」からオブジェクト「item_axe」を遷移先「Show」へ移します。")));

  // Another view passes through closed.
  upitem->open("item_key");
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
  engine.log().clear_capture();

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
  EXPECT_TRUE(logged(step_log("do1", "（例外）遷移元「Hiddens」に指定のオブジェクト「item_gone」が存在しません。")));

  upitem->close();
  engine.log().clear_capture();
  // Closing while nothing is shown only hides the root and logs.
  upitem->close();
  EXPECT_FALSE(up_item->active_self());
  EXPECT_TRUE(logged(step_log("do1", "（例外・通常）currentObjectNameはNULLまたは空文字なのでスルーします。")));
}

TEST_F(CloseUpTest, MissingHolderAndRowsAreLogged) {
  build();
  up_item->find_child("Hiddens")->set_name("Elsewhere");
  db().run(R"(DELETE FROM "ObjectDataSource")");
  frame();
  upitem->InitItemDataSource();
  EXPECT_TRUE(logged(step_log("objInit", "（例外）「sourceStore」のデーターが取得できていない可能性があります。")));
  EXPECT_TRUE(logged(step_log("objInit", "（例外）「UpItem/Hiddens」が取得できませんでした。")));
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
  upitem->rename("item_axe2", "item_axe");
  EXPECT_EQ(names(hiddens()), "item_axe_backup item_axe");
  upitem->rename("item_none", "item_axe");
  EXPECT_EQ(names(hiddens()), "item_axe_backup item_axe");
}

}  // namespace
}  // namespace itemstest
