// The kit's canvas: made from its template once, kept across loads, remade after ByeBye; its
// progress layer, alert and countdown label.
#include <gtest/gtest.h>

#include "antiaddiction/view/alert_dialog.h"
#include "antiaddiction/view/ui_marker.h"
#include "tests/antiaddiction/view_fixture.h"

namespace {

using game::AAKRoot;

// Checks the kit's canvas and what it carries: its creation and replacement, the progress layer,
// alerts, toast fades and the countdown label. Tests reach it through root(), which makes the
// canvas on first use and returns the same one until ByeBye() retires it. Alerts and toasts are
// looked up by name under their layers.
class ViewRootTest : public kitview::KitViewTest {};

TEST_F(ViewRootTest, CanvasIsMadeOnceFromItsTemplateAndComesBackAfterByeBye) {
  AAKRoot& made = root();
  EXPECT_EQ(made.object().name(), "AAKCanvas");
  EXPECT_EQ(made.object().parent(), nullptr);
  // Having no parent and belonging to the persistent scene is what keeps the canvas across scene
  // loads.
  EXPECT_EQ(made.object().scene_id(), eng::Engine::kPersistentScene);
  EXPECT_FALSE(made.m_ShadowLayer->active_self());
  EXPECT_FALSE(made.m_PopCountTimeTipView->object().active_self());
  EXPECT_FALSE(made.m_ProgressWaitLayer->active_self());
  EXPECT_EQ(&root(), &made);

  eng::Ref<AAKRoot> old(made);
  made.ByeBye();
  // Asked again in the same frame, before the old canvas is gone: a new one.
  AAKRoot& again = root();
  // The retired canvas still exists at this point, so the lookup must pass over it rather than
  // return whichever canvas it finds.
  EXPECT_NE(&again, old.get());
  frame();
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(engine.find_components<AAKRoot>().size(), 1u);
  EXPECT_EQ(&root(), &again);
}

TEST_F(ViewRootTest, ProgressLayerShowsWithAWarningAndHides) {
  root().showProgressLayer(true);
  EXPECT_TRUE(root().m_ProgressWaitLayer->active_self());
  EXPECT_TRUE(logged("[AntiAddictionKit]showProgressLayer"));
  // Drops the line logged by the show call, so the last check sees only what hiding logs.
  engine.log().clear_capture();
  root().showProgressLayer(false);
  EXPECT_FALSE(root().m_ProgressWaitLayer->active_self());
  EXPECT_FALSE(logged("showProgressLayer"));
}

TEST_F(ViewRootTest, AlertShowsItsTextsAndRunsTheChosenAction) {
  for (bool with_cancel : {false, true}) {
    SCOPED_TRACE(with_cancel);
    int positive = 0, negative = 0;
    // Left empty in the first pass; an alert without a cancel action must hide its cancel button.
    std::function<void()> cancel;
    if (with_cancel) cancel = [&negative] { ++negative; };
    root().showAlertDialog("标题", "内容", "不登记", "返回", [&positive] { ++positive; }, cancel);
    eng::SceneObject* made = root().m_LayerAlertView->find_child("AlertDialog");
    ASSERT_NE(made, nullptr);
    eng::Ref<game::AlertDialog> alert(made->get_component<game::AlertDialog>());
    EXPECT_EQ(alert->tv_title->text, "标题");
    EXPECT_EQ(alert->tv_message->text, "内容");
    EXPECT_EQ(alert->bt_confirm->get_component<game::UIMarker>()->m_Labeltext->text, "不登记");
    // The cancel text is kept in the field in both passes, even when the button is hidden.
    EXPECT_EQ(alert->m_bt2, "返回");
    EXPECT_EQ(alert->bt_cancel->object().active_self(), with_cancel);
    // Alerts do not count for the shadow.
    EXPECT_FALSE(shadow_shown());
    finish_fades();
    (with_cancel ? alert->bt_cancel : alert->bt_confirm)->click();
    finish_fades();
    // The alert must be gone before the second pass, which finds its own alert by the same name.
    EXPECT_EQ(alert, nullptr);
    EXPECT_EQ(positive, with_cancel ? 0 : 1);
    EXPECT_EQ(negative, with_cancel ? 1 : 0);
  }
}

TEST_F(ViewRootTest, FadesEndAtOnceWhileTheCanvasIsInactive) {
  root().object().set_active(false);
  root().showToastView("x");
  auto* toast = root().m_LayerToastView->find_child("ToastView");
  ASSERT_NE(toast, nullptr);
  // No time is advanced after the call, so full opacity can only come from the fade ending
  // immediately.
  EXPECT_FLOAT_EQ(toast->get_component<eng::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(ViewRootTest, CountdownLabelShowsMinutesAboveTwoMinutesElseSeconds) {
  struct Case {
    int seconds;
    const char* text;  // null: hidden
  };
  // Minutes are rounded down: 599 / 60 gives 9 and 121 / 60 gives 2. The switch is strict, so
  // exactly 120 is already shown in seconds, and zero or less hides the label.
  const Case cases[] = {{1800, "距防沉迷下线还剩:30分钟"}, {599, "距防沉迷下线还剩:9分钟"},
                        {121, "距防沉迷下线还剩:2分钟"},   {120, "距防沉迷下线还剩:120秒"},
                        {1, "距防沉迷下线还剩:1秒"},       {0, nullptr},
                        {-5, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    root().updateCountDownTips(c.seconds);
    // The call is logged for hidden values too, with the raw seconds.
    EXPECT_TRUE(logged("[AntiAddictionKit]updateCountDownTips:" + std::to_string(c.seconds)));
    EXPECT_EQ(root().m_LabelCountDown->object().active_self(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(root().m_LabelCountDown->text, c.text);
    }
  }
}

}  // namespace
