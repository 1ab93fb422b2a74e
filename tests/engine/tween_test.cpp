// Tweens at a fixed frame time: durations in scaled and real time (time scale 0 freezes only
// scaled ones), completion, "at once" moves, kill by target, sequences with delays, loops,
// destroyed targets, fades and the full-screen fill pass.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/tween/screen_fill.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_math.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::ease::linear;

class Tweens : public testsupport::EngineTest {
 protected:
  // The engine belongs to the base fixture and is already built when this initializer asks it for
  // the service.
  Tweens() : tweens(engine.service<eng::TweenManager>()) {
    // The box has its anchors and pivot at the lower-left corner, so the panel's anchored position
    // starts at {0, 0}, and the expected positions below can be read as plain offsets.
    panel = &uitest::box(uitest::canvas(engine, "UI"), "Panel", {0, 0, 100, 100});
  }
  eng::TweenManager& tweens;
  eng::SceneObject* panel;
  // Completions and callbacks in the order they ran, so a test can check both that they happened
  // and in what sequence.
  std::vector<std::string> done;
};

TEST_F(Tweens, AMoveLastsItsDurationAndCompletesOnce) {
  eng::Vec2 from = eng::local_position(*panel);
  tweens.local_move(*panel, from + eng::Vec2{-397, 0}, 0.5).ease(linear).on_complete([&] {
    done.push_back("moved");
  });
  // At 60 frames a second the 0.5 s move takes 30 frames. After 15 of them a linear move has
  // covered half of 397, which is 198.5.
  frames(15);
  EXPECT_NEAR(eng::local_position(*panel).x, from.x - 397 / 2.0f, 1e-3f);
  frames(14);
  EXPECT_TRUE(done.empty());
  frame();  // frame 30: 0.5 s
  EXPECT_EQ(done, std::vector<std::string>{"moved"});
  // Compared exactly, not within a tolerance: the last step must land on the end value itself.
  EXPECT_EQ(eng::local_position(*panel).x, from.x - 397);
  // Extra frames show that the completion does not run again and that the finished tween has left
  // the manager.
  frames(5);
  EXPECT_EQ(done.size(), 1u);
  EXPECT_EQ(tweens.running_count(), 0u);
}

TEST_F(Tweens, TimeScaleZeroFreezesScaledTweensOnly) {
  tweens.anchored_move_y(*panel, 30, 0.25).ease(linear).on_complete([&] {
    done.push_back("scaled");
  });
  tweens.delayed_call(
      0.2, [&] { done.push_back("real call"); }, eng::TweenClock::kReal);
  tweens.delayed_call(0.2, [&] { done.push_back("scaled call"); });
  engine.time().set_time_scale(0);
  // 60 frames are 1 s of real time but no scaled time, so only the 0.2 s call on the real clock
  // comes due.
  frames(60);
  EXPECT_EQ(done, std::vector<std::string>{"real call"});
  EXPECT_EQ(panel->rect().anchored_position.y, 0);
  engine.time().set_time_scale(1);
  // The scaled tweens start from zero here, as nothing was counted while frozen: the call needs 12
  // frames and the move 15, hence the 3 further frames below.
  frames(12);  // 0.2 s of scaled time
  EXPECT_EQ(done, (std::vector<std::string>{"real call", "scaled call"}));
  frames(3);  // 0.25 s
  EXPECT_EQ(done.back(), "scaled");
  EXPECT_EQ(panel->rect().anchored_position.y, 30);
}

TEST_F(Tweens, AtOnceMovesLandAndCompleteAtTheirFirstStep) {
  tweens.local_move_x(*panel, -1125, 0).on_complete([&] { done.push_back("page 3"); });
  // A duration of 0 still waits for a frame. Code that starts such a move can therefore attach its
  // completion before it runs.
  EXPECT_TRUE(done.empty());
  frame();
  EXPECT_EQ(done, std::vector<std::string>{"page 3"});
  EXPECT_EQ(eng::local_position(*panel).x, -1125);
}

TEST_F(Tweens, KillByTargetEndsItsTweensWithOrWithoutCompletion) {
  tweens.scale(*panel, {0, 0}, 1).on_complete([&] { done.push_back("scale"); });
  tweens.local_rotate(*panel, 90, 1.5).on_complete([&] { done.push_back("turn"); });
  eng::SceneObject& other = engine.create_object("Other", panel);
  tweens.local_move(other, {5, 5}, 1).on_complete([&] { done.push_back("other"); });
  frames(10);
  EXPECT_TRUE(tweens.is_tweening(*panel));
  // Two tweens end, the scale and the rotation. The one on the child Other has its own target, so
  // it is not counted and runs on to complete.
  EXPECT_EQ(tweens.kill(*panel), 2);
  EXPECT_FALSE(tweens.is_tweening(*panel));
  frames(120);
  EXPECT_EQ(done, std::vector<std::string>{"other"});

  tweens.local_rotate(*panel, 90, 1.5).on_complete([&] { done.push_back("turn"); });
  frame();
  // With true the tween jumps to its end value and runs its completion before kill returns, with
  // no frame in between.
  tweens.kill(*panel, true);
  EXPECT_EQ(done.back(), "turn");
  EXPECT_EQ(panel->rect().rotation, 90);
}

TEST_F(Tweens, RotationTakesTheShorterWayRound) {
  panel->rect().rotation = 350;
  tweens.local_rotate(*panel, 10, 1).ease(linear);
  frames(30);
  // From 350 to 10 the shorter way is 20 degrees up through 360, so halfway reads 360 and not 180.
  // The end is stored as the requested 10, not as 370.
  EXPECT_NEAR(panel->rect().rotation, 360, 1e-3f);
  frames(30);
  EXPECT_EQ(panel->rect().rotation, 10);
}

TEST_F(Tweens, SequencesRunStepsInTurnAfterTheirDelay) {
  auto seq = tweens.sequence();
  // Appended tweens no longer run by themselves but wait for their turn. The timeline in frames
  // is: delay to 30, move out to 60, interval to 75, callback, move back to 105.
  seq.append(tweens.anchored_move_x(*panel, 60, 0.5).ease(linear))
      .append_interval(0.25)
      .append_callback([&] { done.push_back("callback"); })
      .append(tweens.anchored_move_x(*panel, 0, 0.5).ease(linear));
  seq.delay(0.5).on_complete([&] { done.push_back("sequence"); }).target(*panel);
  frames(30);
  EXPECT_EQ(panel->rect().anchored_position.x, 0);  // still in the delay
  frames(30);
  EXPECT_EQ(panel->rect().anchored_position.x, 60);
  frames(14);
  EXPECT_TRUE(done.empty());
  frame();  // 1.25 s
  EXPECT_EQ(done, std::vector<std::string>{"callback"});
  frames(30);
  EXPECT_EQ(done, (std::vector<std::string>{"callback", "sequence"}));
  EXPECT_EQ(panel->rect().anchored_position.x, 0);
  EXPECT_EQ(tweens.running_count(), 0u);
}

TEST_F(Tweens, EndlessLoopsRestartFromTheStart) {
  auto seq = tweens.sequence();
  seq.append(tweens.local_rotate(*panel, -80, 0.5).ease(linear))
      .append(tweens.local_rotate(*panel, -20, 0.5).ease(linear));
  seq.loops(-1).target(*panel);
  // One round takes 1 s, or 60 frames, and ends at -20. Another 30 frames play the first step
  // again, down to -80.
  frames(60);
  EXPECT_NEAR(panel->rect().rotation, -20, 1e-3f);
  frames(30);
  EXPECT_NEAR(panel->rect().rotation, -80, 1e-3f);
  // The sequence counts as one tween, however many steps it holds.
  EXPECT_EQ(tweens.kill(*panel), 1);
}

TEST_F(Tweens, ATweenOfADestroyedTargetEndsSilently) {
  auto& image = panel->add_component<eng::Image>();
  tweens.fade(image, 0, 1).on_complete([&] { done.push_back("faded"); });
  frame();
  panel->destroy();
  // The 1 s fade would have ended well within these 120 frames, so an empty list shows that its
  // completion was dropped along with the target.
  frames(120);
  EXPECT_TRUE(done.empty());
  EXPECT_EQ(tweens.running_count(), 0u);
}

TEST_F(Tweens, FadesMoveAlphaOnlyAndAFailingCompletionIsContained) {
  auto& image = panel->add_component<eng::Image>();
  image.color = {0.2f, 0.4f, 0.6f, 0};
  auto& group = panel->add_component<eng::CanvasGroup>();
  tweens.fade(image, 1, 0.3).ease(linear).on_complete([] { throw std::runtime_error("oops"); });
  tweens.fade(group, 0, 0.2).ease(linear).on_complete([&] { done.push_back("group"); });
  // The group's fade is done after 12 frames and the image's after 18. The exception thrown by the
  // second goes to the log and does not come out of the frame.
  frames(18);
  EXPECT_EQ(image.color, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_EQ(group.alpha, 0);
  EXPECT_EQ(done, std::vector<std::string>{"group"});
  EXPECT_TRUE(logged("tween completion: oops"));
}

// Lays a fill in its GUI pass while `alpha` is positive, as the faders do.
class Fader : public eng::Behaviour {
  ENGINE_CLASS(Fader, eng::Behaviour)

 public:
  float alpha = 0.5f;

 protected:
  void on_gui() override {
    // At alpha 0 nothing is laid at all, so the list of fills is empty instead of holding a
    // transparent one.
    if (alpha > 0) engine().service<eng::ScreenFill>().fill({0, 0, 0, alpha});
  }
};

TEST_F(Tweens, FillsOfAFrameStayUntilTheNextGuiPass) {
  auto& fader = engine.create_object("Fade").add_component<Fader>();
  frame();
  auto& fill = engine.service<eng::ScreenFill>();
  ASSERT_EQ(fill.fills().size(), 1u);
  EXPECT_EQ(fill.fills()[0].a, 0.5f);
  fader.alpha = 0;
  // The new pass drops the previous frame's fill even though nobody lays another, so a fader must
  // lay its fill again in each frame it wants to be seen.
  frame();
  EXPECT_TRUE(fill.fills().empty());
}

}  // namespace
