// Camera fitting for the screens of the examples.
#include <gtest/gtest.h>

#include "runtime/util/camera_aspect_components.h"

namespace {

// Fits a portrait canvas, 640 wide and 1136 high, to a screen by shrinking the viewport or sizing
// the camera, as plain arithmetic without an engine.
TEST(CameraAspectTest, ViewportLetterboxesTheDesignCanvas) {
  struct Case {
    int width, height;
    std::optional<eng::Rect> rect;
  };
  // For 1080x2340 height/width is 2.1667 against the canvas's 1.775, so h is 0.8192, rounded to
  // 0.82, and y is half the rest, 0.0904, rounded to 0.09.
  const Case cases[] = {
      {1080, 2340, eng::Rect{0.0f, 0.09f, 1.0f, 0.82f}},
      {1536, 2048, eng::Rect{0.12f, 0.0f, 0.75f, 1.0f}},
      {1080, 1920, eng::Rect{0.0f, 0.0f, 1.0f, 1.0f}},  // 0.00078 and 0.99844 round to 0 and 1
      {640, 1136, std::nullopt},
  };
  for (const Case& c : cases) {
    auto rect = game::CameraAspectComponents::ViewportFor(c.width, c.height, 1136.0f, 640.0f);
    ASSERT_EQ(rect.has_value(), c.rect.has_value()) << c.width << "x" << c.height;
    if (!rect) continue;
    EXPECT_FLOAT_EQ(rect->x, c.rect->x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(rect->y, c.rect->y) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(rect->w, c.rect->w) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(rect->h, c.rect->h) << c.width << "x" << c.height;
  }
}

TEST(CameraAspectTest, OrthographicSizeKeepsTheDesignWidthOnNarrowScreens) {
  game::CameraAspectComponents2 fit;
  // 640 * 2340 / 1080 / 2 = 693.33, the half height that keeps 640 units across.
  EXPECT_NEAR(fit.OrthographicSizeFor(1080, 2340), 693.33f, 0.01f);
  EXPECT_EQ(fit.OrthographicSizeFor(1080, 1920), 5.0f);
  EXPECT_EQ(fit.OrthographicSizeFor(1536, 2048), 5.0f);
}

}  // namespace
