// Toasts: independent, newest on top, each gone about 4 s after it appeared.
#include <gtest/gtest.h>

#include "antiaddiction/view/toast_view.h"
#include "tests/antiaddiction/view_fixture.h"

namespace {

class ViewToastTest : public kitview::KitViewTest {};

TEST_F(ViewToastTest, ThreeToastsEachEndAboutFourSecondsAfterAppearing) {
  // Nothing exists yet: the static entry makes the canvas.
  game::LimitTipDialog::showToast(engine, "one");
  eng::SceneObject* layer = root().m_LayerToastView.get();
  engine.time().set_time_scale(0);  // real time drives them
  engine.advance(0.5);
  game::AAKRoot::showToast(engine, "two");
  engine.advance(0.5);
  root().showToastView("three");

  ASSERT_EQ(layer->child_count(), 3u);
  std::vector<eng::Ref<game::ToastView>> toasts;
  for (auto& child : layer->children()) {
    EXPECT_EQ(child->name(), "ToastView");
    toasts.emplace_back(child->get_component<game::ToastView>());
  }
  EXPECT_EQ(toasts[0]->tv_title->text, "one");
  EXPECT_EQ(toasts[2]->tv_title->text, "three");
  EXPECT_EQ(layer->child(2)->sibling_index(), 2);
  EXPECT_FALSE(shadow_shown());

  // At 3.9 s after the first: all there; by 4.1 s the first is gone, the others follow 0.5 s
  // apart.
  engine.advance(2.9);
  EXPECT_TRUE(toasts[0] && toasts[1] && toasts[2]);
  EXPECT_TRUE(toasts[0]->IsDismissing);
  engine.advance(0.2);
  EXPECT_EQ(toasts[0], nullptr);
  EXPECT_TRUE(toasts[1]);
  engine.advance(0.5);
  EXPECT_EQ(toasts[1], nullptr);
  EXPECT_TRUE(toasts[2]);
  engine.advance(0.5);
  EXPECT_EQ(toasts[2], nullptr);
  EXPECT_EQ(layer->child_count(), 0u);
}

}  // namespace
