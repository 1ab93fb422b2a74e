// The area-screen base: rows, triggers, the tap dispatch by action with the object scripts' hooks,
// and the state hand-over at stage start, through real taps on the fixture scene.
#include <gtest/gtest.h>

#include "engine/ui/controls/event_trigger.h"
#include "tests/runtime/areas_fixture.h"

namespace areastest {
namespace {

class AreaScreenTest : public AreasTest {
 protected:
  void SetUp() override {
    open_scene();
    start_stage();
    take();
  }
  std::string page(const std::string& name) const { return "UI/Screen/Content/A/" + name; }
};

TEST_F(AreaScreenTest, LoadsTheRowsOfItsOwnSection) {
  auto* a = component<A>("UI/Screen/Content/A");
  auto* b = component<B>("UI/Screen/Content/B");
  ASSERT_EQ(a->rows().size(), 17u);
  EXPECT_EQ(a->rows().front().name, "lamp");
  ASSERT_EQ(b->rows().size(), 1u);
  EXPECT_EQ(b->rows().front().name, "tree");
  EXPECT_TRUE(a->isCompleteStart);
}

TEST_F(AreaScreenTest, DispatchesATapByTheRowsAction) {
  struct Case {
    const char* object;
    Lines hooks;  // what the object's and the window's scripts were told, in order
    Lines stack;  // the window stack afterwards
  };
  const Case cases[] = {
      {"lamp",
       {"lamp.PrepareTask", "lamp.CheckExec", "w_lamp.awake", "knob.awake", "w_lamp.getConditions",
        "w_lamp.execAnimation", "w_lamp.OnShow"},
       {"w_lamp"}},
      {"gear",
       {"w_gear.awake", "w_gear.getConditions", "w_gear.execAnimation", "w_gear.OnShow",
        "w_gear.Gimmick"},
       {"w_gear"}},
      {"panel", {}, {}},
      {"arrow", {}, {}},
  };
  for (const Case& c : cases) {
    tap(page(c.object));
    Lines hooks;
    for (auto& line : take()) {
      if (line.find(".start") == std::string::npos) hooks.push_back(line);
    }
    EXPECT_EQ(hooks, c.hooks) << c.object;
    EXPECT_EQ(upwin->LIFO, c.stack) << c.object;
    upwin->popall();
    take();
  }
}

TEST_F(AreaScreenTest, APickUpAsksEveryScriptInOrderAndTheLastDeleteListDecides) {
  tap(page("box"));
  EXPECT_EQ(take_with("box."),
            (Lines{"box.first.ShouldTask", "box.first.DeleteObjects", "box.first.OptionalTask",
                   "box.first.DeleteObjects", "box.last.ShouldTask", "box.last.DeleteObjects",
                   "box.last.OptionalTask", "box.last.DeleteObjects"}));
  EXPECT_EQ(find(page("box")), nullptr);
  EXPECT_NE(find(page("crumb")), nullptr);
  EXPECT_EQ(query->GetObjectData("box"), "AVAILABLE");
  EXPECT_EQ(holder_of("UI/Itembox/box0/box"), "box0");
}

TEST_F(AreaScreenTest, ObjectsThatOptionalTaskAddsToTheDeleteListAreDestroyedToo) {
  auto hooks = find(page("box"))->get_components<GetHook>();
  ASSERT_FALSE(hooks.empty());
  hooks.back()->addOnOptional = find(page("crumb"));
  tap(page("box"));
  frame();
  EXPECT_EQ(find(page("box")), nullptr);
  EXPECT_EQ(find(page("crumb")), nullptr);
}

TEST_F(AreaScreenTest, PickUpsWithANullOrAnOlderDeleteList) {
  // A null list takes the item and destroys nothing; "Delobjctes" is read when "DeleteObjects"
  // is missing.
  tap(page("pen"));
  EXPECT_NE(find(page("pen")), nullptr);
  EXPECT_EQ(query->GetObjectData("pen"), "AVAILABLE");
  tap(page("quill"));
  EXPECT_EQ(find(page("quill")), nullptr);
  EXPECT_EQ(query->GetObjectData("quill"), "AVAILABLE");
}

TEST_F(AreaScreenTest, ShouldTaskFalseCancelsThePickUpAfterEarlierOptionalTasks) {
  tap(page("cup"));
  EXPECT_EQ(take_with("cup."), (Lines{"cup.first.ShouldTask", "cup.first.DeleteObjects",
                                      "cup.first.OptionalTask", "cup.first.DeleteObjects",
                                      "cup.second.ShouldTask"}));
  EXPECT_NE(find(page("cup")), nullptr);
  EXPECT_EQ(query->GetObjectData("cup"), "");
  EXPECT_EQ(holder_of("UI/Itembox/Hiddenbox/cup"), "Hiddenbox");
}

TEST_F(AreaScreenTest, CheckExecFalseKeepsTheWindowShutAndTwoTriggersDispatchTwice) {
  tap(page("shelf_open"));
  ASSERT_EQ(upwin->LIFO, Lines{"w_shelf_open"});
  // The window is reached through the rows "shelf" (with "_open") and "shelf_open": its part
  // carries two triggers, and one press runs the dispatch twice.
  const std::string book = "UPWindow/UpWindow/Show/w_shelf_open/book";
  EXPECT_EQ(find(book)->get_components<eng::EventTrigger>().size(), 2u);
  take();
  tap(book);
  EXPECT_EQ(take_with("book."),
            (Lines{"book.PrepareTask", "book.CheckExec", "book.PrepareTask", "book.CheckExec"}));
  EXPECT_EQ(upwin->LIFO, Lines{"w_shelf_open"});
}

TEST_F(AreaScreenTest, APressOnAChildIsDispatchedUnderTheChildsName) {
  tap(page("chest/chest_lid"));
  EXPECT_EQ(take_with("chest"), Lines{});
  EXPECT_TRUE(upwin->LIFO.empty());
  // "knob" has a row of its own: the press on the chest's child opens the knob's window.
  tap(page("chest/knob"));
  EXPECT_EQ(take_with("chest"), Lines{});
  EXPECT_EQ(upwin->LIFO, Lines{"w_knob"});
}

TEST_F(AreaScreenTest, AnOpenedCodeLockAnswersAsTheRowAWindow) {
  tap(page("a_window_input_box"));
  EXPECT_EQ(take_with("a_window_input_box."),
            (Lines{"a_window_input_box.PrepareTask", "a_window_input_box.CheckExec"}));
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_TRUE(logged("UpwinController/attach: （例外）WinAにw_a_window_input_boxが存在しません。"));

  query->UpdObjectData("a_window_input_box", "OPEN");
  tap(page("a_window_input_box"));
  EXPECT_EQ(take_with("a_window_input_box."), Lines{});
  EXPECT_EQ(upwin->LIFO, Lines{"w_a_window"});
  // The stand-in object of the dispatch is gone once the frame has ended.
  EXPECT_EQ(engine.find("a_window", true), nullptr);
}

TEST_F(AreaScreenTest, AFailingHookEndsThatTapWithAnErrorLog) {
  struct Case {
    const char* object;
    const char* hook;
    Lines hooks;
  };
  const Case cases[] = {
      {"lamp", "PrepareTask", {"lamp.PrepareTask"}},
      {"lamp", "CheckExec", {"lamp.PrepareTask", "lamp.CheckExec"}},
      {"box", "DeleteObjects", {"box.first.ShouldTask", "box.first.DeleteObjects"}},
      {"box",
       "OptionalTask",
       {"box.first.ShouldTask", "box.first.DeleteObjects", "box.first.OptionalTask"}},
  };
  for (const Case& c : cases) {
    engine.log().clear_capture();
    const std::string before = query->GetObjectData(c.object);
    if (auto* win = component<WinHook>(page(c.object))) win->fail = c.hook;
    if (auto* get = component<GetHook>(page(c.object))) get->fail = c.hook;
    tap(page(c.object));
    EXPECT_EQ(take_with(std::string(c.object) + "."), c.hooks) << c.hook;
    EXPECT_TRUE(logged_error(std::string(c.hook) + " on \"" + c.object + "\" failed, the tap ends"))
        << c.hook;
    EXPECT_TRUE(upwin->LIFO.empty()) << c.hook;
    EXPECT_EQ(query->GetObjectData(c.object), before) << c.hook;
  }
  // The next tap is handled normally.
  component<WinHook>(page("lamp"))->fail.clear();
  tap(page("lamp"));
  EXPECT_EQ(upwin->LIFO, Lines{"w_lamp"});
}

TEST_F(AreaScreenTest, AFailingGimmickLeavesTheWindowOpen) {
  component<WinHook>("UPWindow/UpWindow/Hiddens/WinA/w_gear")->fail = "Gimmick";
  tap(page("gear"));
  EXPECT_EQ(upwin->LIFO, Lines{"w_gear"});
  EXPECT_TRUE(logged_error("Gimmick on \"w_gear\" failed"));
}

class HandOverTest : public AreasTest {};

TEST_F(HandOverTest, EveryObjectNamedLikeARowGetsItsStateWindowsIncluded) {
  open_scene();
  // A second script on the lamp: the first one's failing `Init` does not keep it from its call.
  auto* lamp = find("UI/Screen/Content/A/lamp");
  lamp->get_component<WinHook>()->fail = "Init";
  lamp->add_component<WinHook>();
  take();
  component<A>("UI/Screen/Content/A")->InitDataSource();
  EXPECT_EQ(
      take_with(".Init("),
      (Lines{"lamp.Init(OPEN)", "lamp.Init(OPEN)", "gear.Init()", "panel.Init()", "arrow.Init()",
             // "a_window_input_box" loses the "w_" of "window": no row has that key.
             "shelf_open.Init()", "chest.Init()", "ghost.Init()",
             // "pw_ot" without its first "w_" is "pot".
             "pw_ot.Init(USED)",
             // The window group: "w_w_lamp" is "w_lamp", which has no row.
             "w_lamp.Init(OPEN)", "knob.Init()", "w_knob.Init()", "w_shelf_open.Init()",
             "book.Init()", "w_gear.Init()", "w_a_window.Init()"}));
  EXPECT_TRUE(logged("A: Init on \"lamp\" failed"));
  // The windows wait in an inactive group: they were handed their state without waking.
  auto* window = component<WinHook>("UPWindow/UpWindow/Hiddens/WinA/w_lamp");
  EXPECT_FALSE(window->awoken());
  EXPECT_FALSE(window->started());
}

}  // namespace
}  // namespace areastest
