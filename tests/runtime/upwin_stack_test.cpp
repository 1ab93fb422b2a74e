// The zoom-window stack: binding at start, pushes and pops with their callbacks, hooks and step
// logs, refused pushes, pushes before the area has started, and pushes over the item close-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "tests/runtime/areas_fixture.h"

namespace areastest {
namespace {

// Drives UpwinController through push, pop, popall, setCurrentScreen and the Back button, and
// compares the journal of callbacks and hooks, the step log, the LIFO names and the place of the
// window objects. A window rests in its group under Hiddens and moves under Show while it is
// displayed. UpwinStackTest starts a stage, installs a recorder as delegate and clears journal and
// log, so a test sees just its own steps. Two tests use AreasTest directly because they must hook
// into the scene before it opens.
constexpr const char* kWinA = "UPWindow/UpWindow/Hiddens/WinA/";
constexpr const char* kWinB = "UPWindow/UpWindow/Hiddens/WinB/";

class UpwinStackTest : public AreasTest {
 protected:
  void SetUp() override {
    open_scene();
    start_stage();
    recorder = &engine.create_object("Recorder").add_component<StackRecorder>();
    // Set after the stage start, so the recorder is the delegate for the test's own pushes. The
    // two calls below then drop what the start left in the journal and the log.
    upwin->upwinDelegate = eng::Ref<eng::Component>(recorder);
    take();
    engine.log().clear_capture();
  }
  // The journal without the first-frame lines of woken windows.
  Lines events() {
    // Reading drains the journal, so the skipped .start lines are lost as well; a test that wants
    // them has to read them before calling this.
    Lines out;
    for (auto& line : take()) {
      if (line.find(".start") == std::string::npos) out.push_back(line);
    }
    return out;
  }
  Lines steps() {
    Lines out = log_lines("UpwinController/");
    // Clears the whole capture, not just the lines returned, so a later logged() check sees only
    // what came after this call.
    engine.log().clear_capture();
    return out;
  }
  Lines group_order(const std::string& group) const {
    Lines out;
    for (auto& child : find("UPWindow/UpWindow/Hiddens/" + group)->children())
      out.push_back(child->name());
    return out;
  }
  bool overlay_shown() const { return find("UPWindow/UpWindow")->active_self(); }
  int order_of(const char* canvas) const { return component<eng::Canvas>(canvas)->sorting_order; }
  // Zoom-window canvas first, close-up canvas second. At rest this gives 10 and 11, with the
  // close-up in front; 11 and 10 means the two are swapped.
  Lines canvas_orders() const {
    return {std::to_string(order_of("UPWindow")), std::to_string(order_of("UpItem"))};
  }

  StackRecorder* recorder = nullptr;
};

TEST_F(AreasTest, TheStackBindsItsLayoutAtStartThenRunsItsQueue) {
  // The hook runs while the scene is still waking, before the stack has bound its layout, so the
  // actions have to wait in the queue.
  journal(engine).once("lamp.awake", [this] {
    auto* stack = component<game::UpwinController>("Controller/UpwinController");
    stack->AddActionQueue("first", [this, stack] {
      journal(engine).add(std::string("queued first, windowOK ") +
                          (stack->windowOK ? "true" : "false"));
    });
    // Uses the same key as the action above. The second one is dropped, which is why only one
    // "queued" line is expected later.
    stack->AddActionQueue("first", [this] { journal(engine).add("queued again"); });
  });
  open_scene();
  EXPECT_TRUE(upwin->windowOK);
  EXPECT_EQ(upwin->Show.get(), find("UPWindow/UpWindow/Show"));
  EXPECT_EQ(upwin->Hiddens.get(), find("UPWindow/UpWindow/Hiddens"));
  EXPECT_EQ(upwin->Back.get(), find("UPWindow/UpWindow/Back"));
  EXPECT_EQ(upwin->WinA.get(), find("UPWindow/UpWindow/Hiddens/WinA"));
  EXPECT_EQ(upwin->WinG.get(), find("UPWindow/UpWindow/Hiddens/WinG"));
  EXPECT_FALSE(find("UPWindow/UpWindow")->active_self());
  // The text also records windowOK as true, which proves that the queue runs after the binding and
  // not before it.
  EXPECT_EQ(take_with("queued"), Lines{"queued first, windowOK true"});
  EXPECT_TRUE(upwin->ActionQueue.empty());
  // The fixture's extra group "WinX" names no property of the stack.
  EXPECT_EQ(engine.log().count(
                "UpwinController/attachMember: （例外）指定のメンバー変数が存在しませんでした。"),
            1);
}

TEST_F(UpwinStackTest, APushShowsTheWindowWakingItAtOnceAndStartingItNextFrame) {
  // The prefix and the name are joined, so this asks for the window "w_lamp", looked up in the
  // group of the current area, WinA.
  upwin->push("lamp", "w_");
  EXPECT_EQ(events(), (Lines{"OnBeginPush", "w_lamp.awake", "knob.awake", "w_lamp.getConditions",
                             "w_lamp.execAnimation", "w_lamp.OnShow"}));
  EXPECT_EQ(upwin->LIFO, Lines{"w_lamp"});
  EXPECT_EQ(shown(), "w_lamp");
  EXPECT_TRUE(overlay_shown());
  // events() filters .start lines out, so this flag is what shows that the window has woken but
  // not yet started.
  EXPECT_FALSE(component<WinHook>(std::string("UPWindow/UpWindow/Show/w_lamp"))->started());
  frame();
  EXPECT_EQ(take_with("w_lamp."), Lines{"w_lamp.start"});
  // A step first puts the current top back, then adds the new name. Here the stack is empty, so
  // the second and third lines report that there is nothing to move.
  EXPECT_EQ(
      steps(),
      (Lines{
          "UpwinController/task: （通常）UpWindowを切り替えます。",
          "UpwinController/content: （例外・通常）objectnameがNULLです。",
          "UpwinController/attach: （通常）スタック管理配列「LIFO」は空です。",
          "UpwinController/task: "
          "（通常）次に表示させるオブジェクト名(w_lamp)をスタックに追加します。",
          "UpwinController/task: （通常）スタック(LIFO)変更後 => [ \"w_lamp\" ]",
          "UpwinController/task: "
          "（通常）ABCDEFG共通クラスのStart()が完了しているかチェックします。",
          "UpwinController/task: "
          "（通常）ABCDEFG共通クラスのStart()が完了しています。UpWindowのアタッチを開始します。",
          "UpwinController/attach: （通常）「WinA」配下にあるw_lampを「Show」配下へ移します。",
      }));
  // A step that got past its checks leaves its group ordered by name.
  EXPECT_EQ(group_order("WinA"),
            (Lines{"w_a_window", "w_gear", "w_knob", "w_shelf_open", "w_w_lamp"}));
  // The window is stretched over its holder.
  const eng::RectTransform& rect = find("UPWindow/UpWindow/Show/w_lamp")->rect();
  EXPECT_EQ(rect.anchor_min, (eng::Vec2{0, 0}));
  EXPECT_EQ(rect.anchor_max, (eng::Vec2{1, 1}));
}

TEST_F(UpwinStackTest, NestedPushThenPopsBackToTheAreaScreen) {
  upwin->push("lamp", "w_");
  take();
  upwin->push("knob", "w_");
  // The covered w_lamp gets no OnHidden: a push moves it away silently, and only a pop calls that
  // hook.
  EXPECT_EQ(events(), (Lines{"OnBeginPush", "w_knob.awake", "w_knob.getConditions",
                             "w_knob.execAnimation", "w_knob.OnShow"}));
  EXPECT_EQ(upwin->LIFO, (Lines{"w_lamp", "w_knob"}));
  // w_lamp is still listed in LIFO, yet its object is back in its group, since only the top window
  // stays under Show.
  EXPECT_EQ(holder_of(std::string(kWinA) + "w_lamp"), "WinA");

  upwin->pop();
  // OnHidden comes before OnBeginPop. The window below runs its show hooks again but has no awake
  // line, having woken already, and OnCompletePop is absent because a window is still shown.
  EXPECT_EQ(events(), (Lines{"w_knob.OnHidden", "OnBeginPop", "w_lamp.getConditions",
                             "w_lamp.execAnimation", "w_lamp.OnShow"}));
  EXPECT_EQ(upwin->LIFO, Lines{"w_lamp"});
  EXPECT_EQ(shown(), "w_lamp");

  // The result is thrown away; the call just empties the log so that the comparison below covers
  // the last pop alone.
  steps();
  upwin->pop();
  EXPECT_EQ(events(), (Lines{"w_lamp.OnHidden", "OnBeginPop", "OnCompletePop"}));
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(overlay_shown());
  EXPECT_EQ(holder_of(std::string(kWinA) + "w_lamp"), "WinA");
  // The window goes back to its group before its name leaves the stack. An empty LIFO is logged as
  // [ "" ], not as an empty pair of brackets.
  EXPECT_EQ(
      steps(),
      (Lines{
          "UpwinController/task: （通常）UpWindowを切り替えます。",
          "UpwinController/attach: （通常）「Show」配下にあるw_lampを「WinA」配下へ移します。",
          "UpwinController/task: "
          "（通常）前に表示させていたオブジェクト名(w_lamp)をスタックから削除します。",
          "UpwinController/task: （通常）スタック(LIFO)変更後 => [ \"\" ]",
          "UpwinController/task: "
          "（通常）ABCDEFG共通クラスのStart()が完了しているかチェックします。",
          "UpwinController/task: "
          "（通常）ABCDEFG共通クラスのStart()が完了しています。UpWindowのアタッチを開始します。",
          "UpwinController/content: （例外・通常）objectnameがNULLです。",
          "UpwinController/attach: （通常）スタック管理配列「LIFO」は空です。",
      }));

  // A pop with an empty stack removes nothing and ends with the overlay hidden.
  upwin->pop();
  EXPECT_EQ(events(), (Lines{"OnBeginPop", "OnCompletePop"}));
  EXPECT_TRUE(
      logged("UpwinController/task: "
             "（通常）前に表示させていたオブジェクト名()をスタックから削除します。"));
  EXPECT_FALSE(overlay_shown());
  // Plain pushes and pops never swap the canvases.
  EXPECT_EQ(canvas_orders(), (Lines{"10", "11"}));
}

TEST_F(UpwinStackTest, PopallPopsOncePerEntry) {
  for (const char* name : {"lamp", "knob", "gear"}) upwin->push(name, "w_");
  take();
  upwin->popall();
  const Lines seen = events();
  // Three entries give three begins but one completion, because the first two pops uncover another
  // window and only the last leaves the stack empty.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "OnBeginPop"), 3);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "OnCompletePop"), 1);
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(overlay_shown());
}

TEST_F(UpwinStackTest, RefusedPushesLogAndReportFailure) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* name;
    const char* step_log;
  };
  // Each arrange breaks one precondition, and step_log names the check that stops the push. The
  // group property is "Win" plus currentScreen, so "X" asks for WinX and a cleared screen asks for
  // plain Win.
  const Case cases[] = {
      {"duplicate", [this] { upwin->push("lamp", "w_"); }, "lamp",
       ": （例外）スタック上に既に値が存在します。（重複）"},
      {"empty name", [] {}, "", ": （例外・通常）'objectname'が空文字です。UpWindowの開始。"},
      {"no Show", [this] { upwin->Show = nullptr; }, "lamp", ": （例外）'Show'がNULLです。"},
      {"no group property", [this] { upwin->currentScreen = "X"; }, "lamp",
       ": （例外）指定したメンバー変数'WinX'がクラスに存在しません。"},
      {"group before the first move", [this] { upwin->currentScreen.clear(); }, "lamp",
       ": （例外）指定したメンバー変数'Win'がクラスに存在しません。"},
      {"empty group", [this] { upwin->WinA = nullptr; }, "lamp", ": （例外）'window'がNULLです。"},
  };
  for (const Case& c : cases) {
    auto saved_show = upwin->Show;
    auto saved_group = upwin->WinA;
    c.arrange();
    // Taken after arrange, because the duplicate case already holds w_lamp at this point and the
    // refused push must leave exactly that.
    const Lines before = upwin->LIFO;
    take();
    engine.log().clear_capture();
    // Hidden first, so that finding it active afterwards can only be the work of this push.
    find("UI/Bloker")->set_active(false);
    // The empty case drops the prefix too; with it the joined name would be "w_", which is not
    // empty and would miss the check.
    upwin->push(c.name, c.name[0] ? "w_" : "");
    EXPECT_EQ(events(), (Lines{"OnBeginPush", "OnFailedPush"})) << c.what;
    // The input blocker shows at every step, refused ones included.
    EXPECT_TRUE(find("UI/Bloker")->active_self()) << c.what;
    EXPECT_TRUE(logged(std::string("UpwinController/task") + c.step_log)) << c.what;
    EXPECT_EQ(upwin->LIFO, before) << c.what;
    // The layout is restored before popall, which clears the w_lamp left by the duplicate case, so
    // the next case starts from a complete and empty stack.
    upwin->Show = saved_show;
    upwin->WinA = saved_group;
    upwin->currentScreen = "A";
    upwin->popall();
  }
}

TEST_F(UpwinStackTest, AWindowMissingFromItsGroupLeavesTheStack) {
  upwin->push("ghost", "w_");
  // The name goes onto the stack before the object is looked for, so a missing window is taken off
  // again and the step ends with OnCompletePush, not OnFailedPush.
  EXPECT_EQ(events(), (Lines{"OnBeginPush", "OnCompletePush"}));
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(overlay_shown());
  EXPECT_TRUE(
      logged("UpwinController/attach: "
             "（例外）WinAにw_ghostが存在しません。スタックから削除して処理を終了します。"));
  EXPECT_TRUE(logged("UpwinController/attach: （例外）スタック(LIFO)変更後 => [ \"\" ]"));
}

TEST_F(UpwinStackTest, AnAreaWithoutItsScriptKeepsTheStackChanged) {
  // Only the script component is destroyed; the frame lets the removal take effect before the area
  // is used.
  engine.destroy(*component<D>("UI/Screen/Content/D"));
  frame();
  upwin->setCurrentScreen("D");
  take();
  upwin->push("shed", "w_");
  EXPECT_EQ(events(), (Lines{"OnBeginPush", "OnFailedPush"}));
  EXPECT_TRUE(
      logged("UpwinController/task: "
             "（例外）ABCDEFG抽象クラスを所持するオブジェクトではありませんでした。"));
  // This check comes after the name was added and the overlay shown, so, unlike the refused pushes
  // above, the failure leaves both changes in place.
  EXPECT_EQ(upwin->LIFO, Lines{"w_shed"});
  EXPECT_TRUE(overlay_shown());
}

TEST_F(UpwinStackTest, SetCurrentScreenPutsTheShownWindowBackWithoutHooks) {
  upwin->push("lamp", "w_");
  take();
  upwin->setCurrentScreen("B");
  EXPECT_EQ(events(), Lines{});
  EXPECT_EQ(holder_of(std::string(kWinA) + "w_lamp"), "WinA");
  EXPECT_EQ(upwin->currentScreen, "B");
  // Changing the area moves the object but keeps the name, so the stack still lists a window that
  // is no longer under Show.
  EXPECT_EQ(upwin->LIFO, Lines{"w_lamp"});
}

TEST_F(UpwinStackTest, TheBackButtonPops) {
  upwin->push("lamp", "w_");
  take();
  component<eng::Button>("UPWindow/UpWindow/Back")->click();
  // The same lines as a direct pop() of the last window, so the button takes the full route with
  // hook and callbacks.
  EXPECT_EQ(events(), (Lines{"w_lamp.OnHidden", "OnBeginPop", "OnCompletePop"}));
  EXPECT_FALSE(overlay_shown());
}

TEST_F(UpwinStackTest, APushOverTheCloseUpSetsTheAreasStackAside) {
  upwin->setCurrentScreen("B");
  upwin->push("tree", "w_");
  take();
  // The third argument marks a push over the close-up, and the last one names the area whose group
  // holds the window: w_fire comes from WinC while area B is current.
  upwin->push("fire", "w_", true, "", "C");
  EXPECT_EQ(events(), (Lines{"OnBeginPush", "w_fire.awake", "w_fire.getConditions",
                             "w_fire.execAnimation", "w_fire.OnShow"}));
  EXPECT_TRUE(logged("UpwinController/push: （通常）UpItem上でさらにUpWindowを開きます。"));
  EXPECT_TRUE(
      logged("UpwinController/push: "
             "（通常）UpItemのほうが、UpWindowより前面にあるので、順序の入れ替えが必要です。"));
  EXPECT_EQ(holder_of(std::string(kWinB) + "w_tree"), "WinB");
  EXPECT_EQ(upwin->LIFO, Lines{"w_fire"});
  // The area's names and its letter are kept aside while w_fire has a stack of its own; the pop
  // below puts both back.
  EXPECT_EQ(upwin->TEMPORARY_LIFO, Lines{"w_tree"});
  EXPECT_EQ(upwin->TEMPORARY_SCREEN, std::optional<std::string>("B"));
  EXPECT_EQ(upwin->currentScreen, "C");
  EXPECT_EQ(canvas_orders(), (Lines{"11", "10"}));

  upwin->pop();
  // The area's window comes back without hooks.
  EXPECT_EQ(events(), (Lines{"w_fire.OnHidden", "OnBeginPop", "OnCompletePop"}));
  EXPECT_EQ(upwin->LIFO, Lines{"w_tree"});
  EXPECT_TRUE(upwin->TEMPORARY_LIFO.empty());
  EXPECT_FALSE(upwin->TEMPORARY_SCREEN.has_value());
  EXPECT_EQ(upwin->currentScreen, "B");
  EXPECT_EQ(canvas_orders(), (Lines{"10", "11"}));
  EXPECT_EQ(shown(), "w_tree");
  EXPECT_TRUE(overlay_shown());
}

TEST_F(UpwinStackTest, APushOverTheCloseUpWithNoWindowOpen) {
  upwin->push("fire", "w_", true, "", "C");
  EXPECT_EQ(shown(), "w_fire");
  EXPECT_EQ(canvas_orders(), (Lines{"11", "10"}));
  take();
  upwin->pop();
  EXPECT_EQ(events(), (Lines{"w_fire.OnHidden", "OnBeginPop", "OnCompletePop"}));
  EXPECT_FALSE(overlay_shown());
  // The area letter is restored even when no window was set aside. The returned stack is empty, so
  // the overlay stays hidden.
  EXPECT_EQ(upwin->currentScreen, "A");
  EXPECT_EQ(canvas_orders(), (Lines{"10", "11"}));
}

TEST_F(AreasTest, APushBeforeTheAreaStartedShowsAtItsStartAndTheLastOneWins) {
  // Area B's script is held back from its first frame.
  journal(engine).once("lamp.awake",
                       [this] { component<B>("UI/Screen/Content/B")->set_enabled(false); });
  open_scene();
  start_stage();
  auto* b = component<B>("UI/Screen/Content/B");
  // Guards the test's premise: had B already started, the push would show its window at once and
  // nothing below would test the wait.
  ASSERT_FALSE(b->isCompleteStart);
  upwin->setCurrentScreen("B");
  take();
  upwin->push("tree", "w_");
  EXPECT_TRUE(
      logged("UpwinController/task: （通常）ABCDEFG共通クラスのStart()が完了していません。"
             "Start()が完了してからUpWindowをアタッチします。"));
  EXPECT_EQ(upwin->LIFO, Lines{"w_tree"});
  // The name is on the stack, but the object has not been moved under Show yet, because that waits
  // for B's start.
  EXPECT_EQ(shown(), "");
  // The second push puts the unshown top back: its name leaves the stack.
  upwin->push("bush", "w_");
  EXPECT_TRUE(
      logged("UpwinController/attach: "
             "（例外）Showにw_treeが存在しません。スタックから削除して処理を終了します。"));
  EXPECT_EQ(upwin->LIFO, Lines{"w_bush"});
  take();
  b->set_enabled(true);
  frame();
  EXPECT_TRUE(b->isCompleteStart);
  EXPECT_EQ(shown(), "w_bush");
  // Two pushes waited for the start, yet there is a single OnShow: w_tree had left the stack by
  // then and is not shown.
  EXPECT_EQ(take_with(".OnShow"), Lines{"w_bush.OnShow"});
}

}  // namespace
}  // namespace areastest
