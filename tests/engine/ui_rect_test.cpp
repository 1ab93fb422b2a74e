// Rect-transform maths: sizes from anchors, local versus anchored position, world matrices of
// nested, rotated and scaled rects, screen canvases.
#include <gtest/gtest.h>

#include "engine/ui/rect_math.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::Vec2;

// Compares both coordinates within a thousandth, enough to absorb float rounding from the
// rotations and divisions.
void expect_near(Vec2 got, Vec2 want) {
  EXPECT_NEAR(got.x, want.x, 1e-3f);
  EXPECT_NEAR(got.y, want.y, 1e-3f);
}

class RectMath : public testsupport::EngineTest {
 protected:
  // A 400 x 200 panel centred on the screen canvas.
  eng::SceneObject& panel() {
    // Each call builds another canvas and panel, so a test calls this once and keeps the result.
    eng::SceneObject& root = uitest::canvas(engine, "Canvas");
    eng::SceneObject& p = engine.create_object("Panel", &root);
    p.rect().size_delta = {400, 200};
    return p;
  }
};

TEST_F(RectMath, ScreenCanvasCoversTheDesignCanvasWhateverItsRect) {
  eng::SceneObject& root = uitest::canvas(engine, "Canvas");
  // These odd values must have no effect: the corners below still span the whole 640 x 1136
  // canvas. Corner 0 is the lower left and corner 2 the upper right.
  root.rect().size_delta = {10, 10};
  root.rect().anchored_position = {99, 99};
  auto c = eng::world_corners(root);
  expect_near(c[0], {0, 0});
  expect_near(c[2], {640, 1136});
  expect_near(eng::local_position(root), {320, 568});
}

struct AnchorCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, size_delta, anchored;
  Vec2 size, lower_left;  // expected, in world units
};

// Joins the panel fixture with the table below, so a row runs as a test of its own with a fresh
// engine.
class AnchorCases : public RectMath, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorCases, SizeAndPlace) {
  const AnchorCase& c = GetParam();
  eng::SceneObject& child = engine.create_object("Child", &panel());
  eng::RectTransform& r = child.rect();
  r.anchor_min = c.anchor_min;
  r.anchor_max = c.anchor_max;
  r.pivot = c.pivot;
  r.size_delta = c.size_delta;
  r.anchored_position = c.anchored;
  // The size is the anchors' span of the parent plus size_delta. For stretched_inset that is 400 -
  // 20 by 200 - 40, or 380 x 160, and the missing 20 and 40 are split between opposite sides,
  // which puts the lower-left corner at 130, 488.
  expect_near(eng::rect_size(child), c.size);
  expect_near(eng::world_corners(child)[0], c.lower_left);
}

// The panel spans x 120..520, y 468..668.
INSTANTIATE_TEST_SUITE_P(
    Rects, AnchorCases,
    ::testing::Values(
        AnchorCase{
            "centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {50, 20}, {0, 0}, {50, 20}, {295, 558}},
        AnchorCase{"stretched_inset",
                   {0, 0},
                   {1, 1},
                   {.5f, .5f},
                   {-20, -40},
                   {0, 0},
                   {380, 160},
                   {130, 488}},
        AnchorCase{
            "top_right_corner", {1, 1}, {1, 1}, {1, 1}, {50, 50}, {-10, -10}, {50, 50}, {460, 608}},
        AnchorCase{
            "bottom_strip", {0, 0}, {1, 0}, {.5f, 0}, {0, 30}, {0, 5}, {400, 30}, {120, 473}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RectMath, LocalPositionIsThePivotFromTheParentsPivot) {
  eng::SceneObject& child = engine.create_object("Child", &panel());
  eng::RectTransform& r = child.rect();
  r.anchor_min = r.anchor_max = {0, 1};  // anchored at the panel's upper-left corner
  r.anchored_position = {30, -40};
  // Seen from the panel's central pivot its upper-left corner is at {-200, 100}. Adding the
  // anchored offset {30, -40} gives {-170, 60}.
  expect_near(eng::local_position(child), {-200 + 30, 100 - 40});
  eng::set_local_position(child, {0, 0});
  // Setting the local position works backwards: to reach the parent's pivot from the upper-left
  // anchor the child must go 200 right and 100 down.
  expect_near(r.anchored_position, {200, -100});
  expect_near(eng::world_position(child), {320, 568});
}

TEST_F(RectMath, NestedRotationAndScaleCarryToTheWorld) {
  eng::SceneObject& p = panel();
  p.rect().rotation = 90;
  p.rect().scale = {2, 2};
  eng::SceneObject& child = engine.create_object("Child", &p);
  child.rect().anchored_position = {10, 0};
  // 10 units right of the pivot, turned a quarter and doubled: 20 units up.
  expect_near(eng::world_position(child), {320, 588});
  // The way back undoes the panel's transform. The target is 20 left of the panel's centre;
  // halving gives 10 left, and turning back a quarter makes that 10 up in the panel's own axes.
  eng::set_world_position(child, {300, 568});
  expect_near(child.rect().anchored_position, {0, 10});
  // Read after the move, so that the frame describes the child at its new place.
  eng::RectFrame f = eng::frame_of(child);
  EXPECT_TRUE(eng::contains_world_point(f, {300, 568}));
  EXPECT_FALSE(eng::contains_world_point(f, {300 + 150, 568}));
}

TEST_F(RectMath, StretchToParentFillsIt) {
  eng::SceneObject& child = uitest::box(panel(), "Window", {5, 5, 10, 10});
  child.rect().rotation = 30;
  // Must reset the box's rotation and its corner anchors and offset as well; with the 30 degree
  // turn left in, the lower-left corner would miss the panel's.
  eng::stretch_to_parent(child);
  expect_near(eng::rect_size(child), {400, 200});
  expect_near(eng::world_corners(child)[0], {120, 468});
  eng::set_rect_size(child, {100, 50});
  expect_near(eng::rect_size(child), {100, 50});
  // The anchors still span the whole panel, so size_delta holds the difference: 100 - 400 and 50 -
  // 200.
  expect_near(child.rect().size_delta, {-300, -150});
}

TEST_F(RectMath, ZeroScaleHitsNothing) {
  eng::SceneObject& p = panel();
  p.rect().scale = {0, 0};
  // A rect scaled to nothing has no inverse to bring the point into its own axes. Even its centre
  // must count as a miss.
  EXPECT_FALSE(eng::contains_world_point(eng::frame_of(p), {320, 568}));
}

}  // namespace
