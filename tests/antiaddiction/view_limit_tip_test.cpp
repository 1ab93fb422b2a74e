// The kit's notice: layout by kind, the one-notice rule, the shadow and the buttons.
#include <gtest/gtest.h>

#include <optional>

#include "antiaddiction/view/ui_marker.h"
#include "antiaddiction/view/view_click_listener.h"
#include "tests/antiaddiction/view_fixture.h"

namespace {

using game::e_DialogStrictType;
using game::e_DialogType;
using game::LimitTipDialog;
using kitview::Calls;

// Opens notices through LimitTipDialog's static entry point, presses their buttons on a headless
// engine, and reads back the widgets, the listener counts and the log. Tests that click first let
// the opening fade finish. Closed notices leave the layer only when a frame ends, so a frame is
// stepped before dialogs are counted or an eng::Ref is expected to be null. Form and exit
// callbacks are installed on the shared KitViewState before the click that uses them.
class ViewLimitTipTest : public kitview::KitViewTest {
 protected:
  static std::string label(eng::Button& button) {
    return button.get_component<game::UIMarker>()->m_Labeltext->text;
  }
};

TEST_F(ViewLimitTipTest, LayoutFollowsTheKind) {
  struct Case {
    e_DialogType kind;
    int restriction;
    bool confirm;
    // Null goes with a hidden button, whose label is then not compared; quit_label follows the
    // same rule.
    const char* confirm_label;
    bool quit;
    const char* quit_label;
    bool hint;
    bool link;
    bool quits_itself;
  };
  const Case cases[] = {
      {e_DialogType::DEFAULT, 0, true, "确定", false, nullptr, false, false, false},
      {e_DialogType::REAL_NAME_REGISTER, 1, true, "开始实名认证", true, "退出游戏", true, false, true},
      // The exit button keeps the template's label.
      {e_DialogType::TIME_LIMIT, 1, false, nullptr, true, "退出游戏", false, true, true},
      {e_DialogType::TIME_LIMIT, 2, false, nullptr, true, "我已了解", true, false, false},
      {e_DialogType::TIME_LIMIT, 0, false, nullptr, true, "我已了解", false, false, false},
      // The hint area stays as the template has it (shown).
      {e_DialogType::LOGIN_RETRY, 1, true, "重试", true, "退出", true, false, false},
  };
  for (const Case& c : cases) {
    // The last digit of the trace is the restriction and the digits before it are the kind's
    // number: value 3 with restriction 2 would read 32.
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.restriction);
    // Without this the notice of the previous case could still be live, and a live notice other
    // than DEFAULT makes the next open() do nothing.
    LimitTipDialog::forceClose(engine);
    open(c.kind, c.restriction, "", "正文");
    LimitTipDialog* n = notice();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->object().name(), "LimitTipDialog_" + std::to_string(n->object().instance_id()));
    EXPECT_EQ(n->object().parent(), root().getDialogLayer());
    EXPECT_EQ(n->tv_title->text, "健康游戏提示");
    EXPECT_EQ(n->tv_content->text, "正文");
    EXPECT_FALSE(n->ll_bubble_popup->active_self());
    EXPECT_EQ(n->bt_tip_confirm->object().active_self(), c.confirm);
    if (c.confirm_label) {
      EXPECT_EQ(label(*n->bt_tip_confirm), c.confirm_label);
    }
    EXPECT_EQ(n->bt_tip_quit->object().active_self(), c.quit);
    if (c.quit_label) {
      EXPECT_EQ(label(*n->bt_tip_quit), c.quit_label);
    }
    EXPECT_EQ(n->ll_auth_tip->active_self(), c.hint);
    EXPECT_EQ(n->ll_auth_switch->object().active_self(), c.link);
    EXPECT_EQ(n->forceQuitOnDismiss, c.quits_itself);
    // Ends the frame so the notice closed at the top of this pass is really destroyed before the
    // next pass.
    frame();
  }
}

TEST_F(ViewLimitTipTest, LiveNoticeOfAKindWinsUntilForceClose) {
  Calls first, second;
  open(e_DialogType::TIME_LIMIT, 2, "限时", "a", counting(first));
  LimitTipDialog* time_limit = notice();
  ASSERT_NE(time_limit, nullptr);
  open(e_DialogType::LOGIN_RETRY, 1, "重试", "b", counting(second));
  EXPECT_EQ(notice(), time_limit);
  // Counted without stepping a frame: the refused open() did not even add a dialog that would be
  // removed later.
  EXPECT_EQ(dialogs_in_layer(), 1u);

  LimitTipDialog::forceClose(engine);
  // The notice stops being the live one at once, although its object may stay in the layer until
  // the frame ends. That is why the count below waits for frame().
  EXPECT_EQ(notice(), nullptr);
  EXPECT_FALSE(shadow_shown());
  open(e_DialogType::LOGIN_RETRY, 1, "重试", "b", counting(second));
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::LOGIN_RETRY);
  EXPECT_TRUE(shadow_shown());
  frame();
  EXPECT_EQ(dialogs_in_layer(), 1u);
  // Neither listener hears of a refused open() or a forced close; only a button may report an
  // action.
  EXPECT_EQ(first.positive + first.negative + second.positive + second.negative, 0);
}

TEST_F(ViewLimitTipTest, LiveDefaultNoticeIsReplacedAtOnce) {
  open(e_DialogType::DEFAULT, 0, "one");
  // A Ref turns null when its object is destroyed, so it can be checked after the replacement,
  // where a raw pointer would dangle.
  eng::Ref<LimitTipDialog> first(notice());
  open(e_DialogType::DEFAULT, 0, "two");
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->tv_title->text, "two");
  // The replaced notice is still alive in this frame, but it is already marked as dismissing and
  // notice() no longer returns it.
  EXPECT_TRUE(first->IsDismissing);
  frame();
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(dialogs_in_layer(), 1u);
  // The old notice's removal must not take the shadow away while its replacement is still up.
  EXPECT_TRUE(shadow_shown());
}

TEST_F(ViewLimitTipTest, ConfirmRunsThePositiveActionAndTheShadowGoesWhenTheFadeEnds) {
  Calls calls;
  open(e_DialogType::DEFAULT, 0, "t", "x", counting(calls));
  eng::Ref<LimitTipDialog> n(notice());
  // The fades run in unscaled time: a frozen game does not hold them.
  engine.time().set_time_scale(0);
  finish_fades();
  EXPECT_FLOAT_EQ(n->CanvasGroup()->alpha, 1.0f);
  EXPECT_TRUE(n->CanvasGroup()->interactable);

  n->bt_tip_confirm->click();
  EXPECT_EQ(calls.positive, 1);
  // Input goes off at the click itself, not when the fade ends, while the notice is still visible.
  EXPECT_FALSE(n->CanvasGroup()->interactable);
  EXPECT_EQ(logged_count("[AntiAddictionKit]dismiss:" + n->object().name() + "withAnimation:True"), 1);
  n->dismiss(true);  // already dismissing: ignored
  // 0.1 s is half of the 0.2 s fade, so both notice and shadow must still be there; the 0.25 s
  // that follow take it past the end.
  engine.advance(0.1);
  EXPECT_TRUE(shadow_shown());
  EXPECT_TRUE(n);
  finish_fades();
  EXPECT_FALSE(shadow_shown());
  EXPECT_EQ(n, nullptr);
  // Still one line in total, which shows that the second dismiss() returned before logging
  // anything.
  EXPECT_EQ(logged_count("withAnimation:"), 1);
  EXPECT_EQ(calls.negative, 0);
}

TEST_F(ViewLimitTipTest, ExitButtonExitsByItselfOrReportsTheNegativeAction) {
  struct Case {
    e_DialogType kind;
    int restriction;
    bool exits;
  };
  const Case cases[] = {{e_DialogType::TIME_LIMIT, 1, true},
                        {e_DialogType::REAL_NAME_REGISTER, 1, true},
                        {e_DialogType::TIME_LIMIT, 2, false},
                        {e_DialogType::LOGIN_RETRY, 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.restriction);
    int exits = 0;
    Calls calls;
    // Set anew in each pass because the lambda refers to that pass's own counter.
    state().handleExit = [&exits] { ++exits; };
    open(c.kind, c.restriction, "t", "x", counting(calls));
    eng::Ref<LimitTipDialog> n(notice());
    finish_fades();
    n->bt_tip_quit->click();
    finish_fades();
    EXPECT_EQ(exits, c.exits ? 1 : 0);
    EXPECT_EQ(calls.negative, c.exits ? 0 : 1);
    // A notice that exits the game stays up after the click, while one that reports the negative
    // action fades out and is destroyed.
    EXPECT_EQ(static_cast<bool>(n), c.exits);
    // The exiting notices are still live here and would win over the next case's open().
    LimitTipDialog::forceClose(engine);
    frame();
  }
}

TEST_F(ViewLimitTipTest, RegistrationOpensTheFormAndGoingBackKeepsTheSameNotice) {
  // Starts empty, so the comparison after the click also fails when the form was never asked for.
  std::optional<e_DialogStrictType> mode;
  std::shared_ptr<game::IOnLimitDialogListener> handed;
  std::function<void()> back;
  state().openRealNameDialog = [&](e_DialogStrictType m,
                                   std::shared_ptr<game::IOnLimitDialogListener> l,
                                   std::function<void()> b) {
    mode = m;
    handed = std::move(l);
    back = std::move(b);
  };
  Calls calls;
  auto listener = counting(calls);
  open(e_DialogType::REAL_NAME_REGISTER, 1, "实名", "x", listener);
  LimitTipDialog* n = notice();
  finish_fades();
  n->bt_tip_confirm->click();
  ASSERT_EQ(mode, e_DialogStrictType::Cancelable);
  // The form gets the very listener given to open(), not a wrapper, so its result can reach the
  // same caller.
  EXPECT_EQ(handed, listener);
  ASSERT_TRUE(back);
  back();
  // The notice stayed live behind the form, so going back finds it and builds no second one.
  EXPECT_EQ(notice(), n);
  EXPECT_FALSE(n->IsDismissing);
  frame();
  EXPECT_EQ(dialogs_in_layer(), 1u);
  EXPECT_EQ(calls.positive + calls.negative, 0);

  // Once the notice is gone, going back opens it again with the same texts.
  LimitTipDialog::forceClose(engine);
  frame();
  back();
  ASSERT_NE(notice(), nullptr);
  EXPECT_EQ(notice()->dialogType, e_DialogType::REAL_NAME_REGISTER);
  EXPECT_EQ(notice()->tv_title->text, "实名");
}

TEST_F(ViewLimitTipTest, SwitchAccountLinkOpensTheFormByApiThroughTheTemplateWiring) {
  std::optional<e_DialogStrictType> mode;
  // Starts true so that the check for false passes only if the callback ran and was given no way
  // back.
  bool had_back = true;
  state().openRealNameDialog = [&](e_DialogStrictType m, auto, std::function<void()> b) {
    mode = m;
    had_back = static_cast<bool>(b);
  };
  open(e_DialogType::TIME_LIMIT, 1);
  finish_fades();
  // Clicking the template's own Button tests the wiring stored in the prefab as well as the
  // handler behind it.
  eng::Button* link = notice()->ll_auth_switch->get_component<eng::Button>();
  ASSERT_NE(link, nullptr);
  link->click();
  EXPECT_EQ(mode, e_DialogStrictType::ByApi);
  EXPECT_FALSE(had_back);
  EXPECT_NE(notice(), nullptr);
}

// Neither openRealNameDialog nor handleExit is installed here, so each click must leave the notice
// up.
TEST_F(ViewLimitTipTest, ButtonsWithoutTheirEntryPointsDoNothing) {
  open(e_DialogType::REAL_NAME_REGISTER, 1);
  finish_fades();
  LimitTipDialog* n = notice();
  n->bt_tip_confirm->click();
  n->bt_tip_quit->click();
  n->ll_auth_switch->FireClick();
  // Gives a dismissal wrongly started by one of the clicks time to finish, so the check below
  // would notice it.
  finish_fades();
  EXPECT_EQ(notice(), n);
  EXPECT_TRUE(logged("[AntiAddictionKit]no real-name form to open"));
}

}  // namespace
