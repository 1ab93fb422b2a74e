// The countdown tip: literal text, fade in, ten seconds, fade out, hidden by a tap.
#include <gtest/gtest.h>

#include "antiaddiction/core/common_config.h"
#include "antiaddiction/view/pop_count_time_tip_view.h"
#include "tests/antiaddiction/view_fixture.h"

namespace {

using game::PopCountTimeTipView;

class ViewTipTest : public kitview::KitViewTest {
 protected:
  PopCountTimeTipView& tip() { return *root().m_PopCountTimeTipView; }
  float alpha() { return tip().m_CanvasGroup->alpha; }
};

TEST_F(ViewTipTest, TextIsShownLiterallyAndAnEmptyTextHidesTheTip) {
  root().updatePopupTip("温馨提醒", "剩余{0}分钟 100% #分钟#");
  EXPECT_TRUE(tip().isShowing());
  EXPECT_EQ(tip().m_title->text, "温馨提醒 : 剩余{0}分钟 100% #分钟#");
  // Without the popup switch the tip does not animate: it is read at full opacity.
  engine.advance(0.5);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  root().updatePopupTip("温馨提醒", "");
  EXPECT_FALSE(tip().isShowing());
}

TEST_F(ViewTipTest, AnimationHoldsTenSecondsThenFadesOutAndStaysActive) {
  game::CommonConfig::getInstance(engine).enablePopupTips = true;
  engine.time().set_time_scale(0);
  root().updatePopupTip("温馨提醒", "x");
  engine.advance(0.1);
  EXPECT_GT(alpha(), 0.2f);
  EXPECT_LT(alpha(), 0.8f);
  engine.advance(0.15);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  EXPECT_TRUE(tip().m_CanvasGroup->interactable);
  engine.advance(9.8);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  engine.advance(0.5);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(tip().m_CanvasGroup->interactable);
  EXPECT_TRUE(tip().isShowing());

  // Animating again restarts the ten seconds.
  root().popupTipAnimate();
  engine.advance(5);
  root().popupTipAnimate();
  engine.advance(9);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
}

TEST_F(ViewTipTest, TapHidesTheTip) {
  root().updatePopupTip("温馨提醒", "x");
  eng::PointerEventData data;
  EXPECT_TRUE(tip().handles_pointer(eng::PointerEventKind::kPointerClick));
  tip().on_pointer_event(eng::PointerEventKind::kPointerClick, data);
  EXPECT_FALSE(tip().isShowing());
  root().dismissCountTimePop();
  EXPECT_FALSE(tip().isShowing());
}

}  // namespace
