// The image fader: frame-counted steps, the colour applied before each step, the chain, the
// completion actions, the destroy at the end and the time-out log.
#include "frontend/ui/my_fade.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::myFade;

class MyFadeTest : public testsupport::EngineTest {
 protected:
  // An image with the given alpha and a fader on it; speed 0.25 keeps the sums exact.
  myFade& fader_on(float alpha, bool fade_in, float speed = 0.25f) {
    eng::SceneObject& obj = engine.create_object("FadeView");
    image = &obj.add_component<eng::Image>();
    image->color = {0.2f, 0.4f, 0.6f, alpha};
    myFade& fade = obj.add_component<myFade>();
    fade.speed = speed;
    (fade_in ? fade.isFadeIn : fade.isFadeOut) = true;
    return fade;
  }
  eng::Image* image = nullptr;
};

TEST_F(MyFadeTest, FadeInShowsTheAlphaBeforeEachStepAndEndsOnTheFrameItReachesOne) {
  myFade& fade = fader_on(0.0f, true);
  int completions = 0;
  fade.onCompleteFadeIn = [&] { ++completions; };
  const float shown[] = {0.0f, 0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(fade.ismyFadeEnd) << "frame " << i + 1;
    frame(0.5);  // long frames: the fade counts frames, not seconds
    EXPECT_FLOAT_EQ(image->color.a, shown[i]);
  }
  EXPECT_TRUE(fade.ismyFadeEnd);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(fade.alfa, 0.0f);  // reset for a next use, the image keeps 0.75
  EXPECT_EQ(image->color, (eng::Color{0.2f, 0.4f, 0.6f, 0.75f}));
  frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(image->color.a, 0.75f);
}

TEST_F(MyFadeTest, DefaultSpeedTakesAboutAHundredFrames) {
  myFade& fade = fader_on(1.0f, false, 0.01f);
  int frames_taken = 0;
  while (!fade.ismyFadeEnd && frames_taken < 200) {
    frame();
    ++frames_taken;
  }
  EXPECT_GE(frames_taken, 100);
  EXPECT_LE(frames_taken, 101);
  EXPECT_LT(image->color.a, 0.011f);  // the alpha before the step that crossed 0
  EXPECT_FLOAT_EQ(fade.alfa, 1.0f);
}

TEST_F(MyFadeTest, FadeOutWithDestroyRunsItsActionThenDestroysTheObjectThatFrame) {
  myFade& fade = fader_on(0.5f, false);
  fade.isFinishDestroy = true;
  eng::Ref<eng::SceneObject> obj(fade.object());
  bool pending_at_completion = true;
  fade.onCompleteFadeOut = [&] { pending_at_completion = obj->destroy_pending(); };
  frame();
  EXPECT_TRUE(obj.alive());
  frame();  // 0.25 -> 0: ends
  EXPECT_FALSE(pending_at_completion);
  EXPECT_FALSE(obj.alive());
}

TEST_F(MyFadeTest, ChainKeepsTheAlphaAtItsLimitForTheNextFade) {
  myFade& fade = fader_on(0.5f, true);
  fade.fadechain = true;
  frames(2);
  ASSERT_TRUE(fade.ismyFadeEnd);
  EXPECT_FLOAT_EQ(fade.alfa, 1.0f);
  // The same fader turned round goes on from the limit.
  fade.isFadeIn = false;
  fade.isFadeOut = true;
  fade.ismyFadeEnd = false;
  frame();
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FLOAT_EQ(fade.alfa, 0.75f);

  fade.InitFade();
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(fade.isFadeOut || fade.isFadeIn || fade.fadechain || fade.ismyFadeEnd);
}

TEST_F(MyFadeTest, ASlowFadeLogsTheTimeOutOnceAfterThreeSeconds) {
  myFade& fade = fader_on(0.0f, true, 0.001f);
  engine.advance(2.9);
  EXPECT_FALSE(logged("タイムアウト"));
  engine.advance(4.0);
  EXPECT_EQ(engine.log().count("タイムアウト"), 1);
  EXPECT_FALSE(fade.ismyFadeEnd);
}

}  // namespace
