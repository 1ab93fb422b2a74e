// Screen fitting and small motions: the safe area, a copied rectangle, the advert margins, the
// camera fitter that waits for a display height, the circling marker and the loading circles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/screen_info.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/ui/fitting/ad_area.h"
#include "frontend/ui/fitting/camera_fitter.h"
#include "frontend/ui/fitting/hint_btn_fit.h"
#include "frontend/ui/fitting/loading_anim_player.h"
#include "frontend/ui/fitting/maker_rotate.h"
#include "frontend/ui/fitting/safe_area_rect.h"
#include "tests/support/engine_fixture.h"

namespace {

using FittingTest = testsupport::EngineTest;

TEST_F(FittingTest, SafeAreaRectFillsExactlyTheSafeArea) {
  auto& screen = engine.service<eng::ScreenInfo>();
  screen.set_size(1080, 2340);
  // The rectangle is x, y, width and height, so the area runs from y = 100 to 100 + 2140 = 2240,
  // and the anchors are these edges divided by the screen height of 2340.
  screen.set_safe_area({0, 100, 1080, 2140});
  eng::SceneObject& panel = engine.create_object("SafeArea");
  // A start offset other than zero shows that the component clears it; with the anchors on the
  // safe area, any leftover offset would shift the panel off it.
  panel.rect().anchored_position = {5, 5};
  panel.add_component<game::SafeAreaRect>();
  frame();
  const eng::RectTransform& r = panel.rect();
  EXPECT_EQ(r.anchored_position, (eng::Vec2{0, 0}));
  EXPECT_EQ(r.size_delta, (eng::Vec2{0, 0}));
  EXPECT_FLOAT_EQ(r.anchor_min.y, 100.0f / 2340);
  EXPECT_FLOAT_EQ(r.anchor_max.y, 2240.0f / 2340);
  EXPECT_FLOAT_EQ(r.anchor_max.x, 1.0f);

  // The desktop's full safe area follows the window size.
  screen.set_safe_area({0, 0, 1080, 2340});
  // The safe area covered the whole screen before this resize, so it must shrink along with it and
  // not keep the old width of 1080.
  screen.set_size(720, 1280);
  EXPECT_FLOAT_EQ(screen.safe_area().w, 720.0f);
}

TEST_F(FittingTest, HintButtonTakesTheTargetsRectangle) {
  eng::SceneObject& target = engine.create_object("Hint");
  target.rect().size_delta = {120, 80};
  // An off-centre pivot makes the two axes differ, so a mix-up between pivot and centre would show
  // in the result.
  target.rect().pivot = {0.25f, 0.5f};
  eng::SceneObject& fit = engine.create_object("HintBtn");
  fit.add_component<game::HintBtnFit>().target = &target;
  frame();
  EXPECT_EQ(fit.rect().size_delta, (eng::Vec2{120, 80}));
  // The target's lower left corner measured from its pivot: -0.25 * 120 = -30 and -0.5 * 80 = -40.
  EXPECT_EQ(eng::local_position(fit), (eng::Vec2{-30, -40}));
}

TEST_F(FittingTest, AdAreaMarginsKeepTheVerticalOffsets) {
  eng::SceneObject& area = engine.create_object("AdArea");
  // Anchored across the full width at the bottom edge, so the horizontal size follows the parent
  // while the vertical size and position are plain offsets.
  area.rect().anchor_min = {0, 0};
  area.rect().anchor_max = {1, 0};
  area.rect().size_delta = {0, 100};
  area.rect().anchored_position = {0, 50};
  auto& ad = area.add_component<game::AdArea>();
  ad.SetMargin(20);
  ad.SetRatio(1.5f);  // no aspect-ratio fitter: nothing happens
  // A margin of 20 on each side takes 40 off the canvas width, and as both sides are equal the
  // centre stays at x = 0.
  EXPECT_FLOAT_EQ(eng::rect_size(area).x, eng::kCanvasWidth - 40);
  EXPECT_FLOAT_EQ(area.rect().anchored_position.x, 0.0f);
  EXPECT_FLOAT_EQ(area.rect().size_delta.y, 100.0f);
  EXPECT_FLOAT_EQ(area.rect().anchored_position.y, 50.0f);
}

TEST_F(FittingTest, CameraFitterActsOnlyForATallDisplay) {
  auto& camera = engine.create_object("Camera").add_component<game::CameraFitter>();
  frame();
  // No display height has been given yet, so the camera keeps its size of 5.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 5.0f);
  auto& shared = game::CameraFitter::shared(engine);
  // Set before r_screenHeight, because the change on the next line fits the camera at once; no
  // frame is stepped in between.
  shared.displayHeight = 2000;
  shared.r_screenHeight.set(1136);  // a change fits again
  // 1136 / 640 = 1.775, divided by 1.75 is about 1.0143, and times 560 gives 568, half of the 1136
  // height.
  EXPECT_FLOAT_EQ(camera.orthographicSize, 1136.0f / 640 / 1.75f * 560);
}

TEST_F(FittingTest, MarkerCirclesItsStartPosition) {
  eng::SceneObject& marker = engine.create_object("marker");
  auto& rotate = marker.add_component<game::makerRotate>();
  frames(30);
  // Read after the last frame, so it is the time that frame used to place the marker.
  float t = static_cast<float>(engine.time().time());
  eng::Vec2 at = eng::local_position(marker) - rotate.defPosition;
  // Sine on x and cosine on y start the circle straight above the centre, at (0, 200) for t = 0.
  // At t = 0.5 the offset is about (168, 108), and a full turn takes pi seconds.
  EXPECT_NEAR(at.x, std::sin(t * 2) * 200, 1e-3);
  EXPECT_NEAR(at.y, std::cos(t * 2) * 200, 1e-3);
  EXPECT_EQ(rotate.radius, 200);
}

TEST_F(FittingTest, LoadingCirclesAreSpacedAndBounceInTurn) {
  eng::SceneObject& holder = engine.create_object("Loading");
  std::vector<eng::SceneObject*> circles;
  auto& player = holder.add_component<game::LoadingAnimPlayer>();
  // The list must be complete before the first frame, in which the player lays the circles out.
  for (int i = 0; i < 3; ++i) {
    circles.push_back(&engine.create_object("c" + std::to_string(i), &holder));
    player.circles.emplace_back(&circles.back()->add_component<eng::Image>());
  }
  frame();
  // Neighbours are 50 apart and the row is centred on the holder, so three circles stand at -50, 0
  // and 50.
  EXPECT_FLOAT_EQ(circles[0]->rect().anchored_position.x, -50.0f);
  EXPECT_FLOAT_EQ(circles[1]->rect().anchored_position.x, 0.0f);
  EXPECT_FLOAT_EQ(circles[2]->rect().anchored_position.x, 50.0f);
  engine.advance(0.25);
  float first = circles[0]->rect().anchored_position.y;
  EXPECT_GT(first, 20.0f);                                   // the first is nearly up
  EXPECT_LT(circles[2]->rect().anchored_position.y, first);  // the last started later
  engine.advance(10.0);
  // After many bounces the height still stays within 30, so the motion returns to its start and
  // does not add up.
  for (auto* c : circles) EXPECT_LE(c->rect().anchored_position.y, 30.0f);
  // A tween still running after ten seconds shows that the bounce repeats and does not end after
  // one pass.
  EXPECT_TRUE(engine.service<eng::TweenManager>().is_tweening(*circles[0]));
}

}  // namespace
