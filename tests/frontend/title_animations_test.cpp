// The title's small animations: the two swinging lights and the tap hint's endless slide.
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/rect_math.h"
#include "frontend/scenes/lite_animation.h"
#include "frontend/scenes/optin_tutolial.h"
#include "tests/frontend/fake_director.h"
#include "tests/support/engine_fixture.h"

namespace {

using fronttest::click;
using game::OptinTutolial;

using TitleAnimationsTest = testsupport::EngineTest;

TEST_F(TitleAnimationsTest, LightsSwingLinearlyAfterHalfASecondAndRestartWithoutEnd) {
  eng::SceneObject& holder = engine.create_object("Lites");
  eng::SceneObject& lite1 = engine.create_object("lite1", &holder);
  eng::SceneObject& lite2 = engine.create_object("lite2", &holder);
  holder.add_component<game::LiteAnimation>();
  frame();  // the first frame builds the sequences
  struct Case {
    double at;  // seconds since the first frame
    float lite1, lite2;
  };
  const Case cases[] = {
      {0.4, 0, 0},      // the initial delay
      {3.5, -40, 20},   // half-way to the first turn
      {6.5, -80, 40},   // first turn done
      {9.5, -50, 10},   // half-way back
      {15.5, -40, 20},  // the second round starts from the scene's angle, with no delay
  };
  double now = 0;
  for (const Case& c : cases) {
    engine.advance(c.at - now);
    now = c.at;
    SCOPED_TRACE(c.at);
    EXPECT_NEAR(lite1.rect().rotation, c.lite1, 0.6f);
    EXPECT_NEAR(lite2.rect().rotation, c.lite2, 0.6f);
  }
}

class OptinTutolialTest : public testsupport::EngineTest {
 protected:
  OptinTutolialTest() {
    eng::SceneObject& root = engine.create_object("Optin");
    button = &engine.create_object("Button", &root).add_component<eng::Button>();
    hands = &engine.create_object("hands", &root);
    eng::set_local_position(*hands, OptinTutolial::kHandsHome);
    hint = &root.add_component<OptinTutolial>();
    frame();
  }
  eng::Button* button = nullptr;
  eng::SceneObject* hands = nullptr;
  OptinTutolial* hint = nullptr;
};

TEST_F(OptinTutolialTest, HandSlidesUpPausesGoesHomeAndSlidesAgain) {
  hint->AnimationStart();
  engine.advance(2.05);
  EXPECT_NEAR(eng::local_position(*hands).y, -166.0f, 0.01f);
  EXPECT_FALSE(hint->isTapStart);
  engine.advance(1.0);
  EXPECT_TRUE(hint->isTapStart);
  EXPECT_NEAR(eng::local_position(*hands).x, 154.0f, 0.01f);
  // Home again and already on the way up.
  const float y = eng::local_position(*hands).y;
  EXPECT_GT(y, -790.0f);
  EXPECT_LT(y, -700.0f);
  engine.advance(2.0);
  EXPECT_NEAR(eng::local_position(*hands).y, -166.0f, 0.01f);
}

TEST_F(OptinTutolialTest, ButtonMarksTheHintDoneAndTakesNoSecondTap) {
  EXPECT_FALSE(hint->isOptinTutolialComplete);
  click(*button);
  EXPECT_TRUE(hint->isOptinTutolialComplete);
  EXPECT_FALSE(button->interactable);
}

}  // namespace
