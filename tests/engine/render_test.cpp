// Drawing off screen: a demo scene painted without a display and written as a PNG (kept in the
// build folder as a test artefact), placeholder panels, texts with the CJK font, rotated rects,
// canvas-group alpha, the full-screen fill pass and the canvas's place on wider targets.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <set>

#include "engine/assets/sprites.h"
#include "engine/render/font_locator.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screenshot.h"
#include "engine/tween/screen_fill.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

// Compares each channel by itself and ignores alpha. The default tolerance allows a difference of
// two 8-bit steps but not three, which absorbs rounding: 0.15 is 38.25 steps and can only be
// stored as a whole number.
bool close_to(eng::Color a, eng::Color b, float tolerance = 2.5f / 255) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

// Canvas point (x, y up) to the pixel row and column of a 640 x 1136 picture.
eng::Color at(const eng::OffscreenTarget& target, float x, float y) {
  // Rows count downwards, so y = 610 reads row 1136 - 610 = 526. A y of 0 would give row 1136, one
  // past the last, so callers stay above it.
  return target.pixel(static_cast<int>(x), static_cast<int>(eng::kCanvasHeight - y));
}

class Render : public testsupport::EngineTest {
 protected:
  // An empty sprite name leaves the image without a sprite, as a plain rect whose colour the
  // caller sets through the returned reference.
  eng::Image& panel(eng::SceneObject& parent, const std::string& name, eng::Rect r,
                    const std::string& sprite) {
    auto& image = uitest::image(parent, name, r);
    if (!sprite.empty()) image.sprite = engine.service<eng::Sprites>().sprite(sprite);
    return image;
  }
  eng::Text& text(eng::SceneObject& parent, const std::string& name, eng::Rect r, std::string s) {
    auto& t = uitest::box(parent, name, r).add_component<eng::Text>();
    t.text = std::move(s);
    t.font_size = 28;
    t.color = {1, 1, 1, 1};
    return t;
  }
  // The demo: a background, a header with a caption, placeholder buttons, a turned card and a
  // dialogue line in Japanese and Chinese with rich text.
  void build_demo() {
    eng::SceneObject& ui = uitest::canvas(engine, "UI");
    // Rects are x, y, width, height with y up, so the header at 1036 with height 100 ends at the
    // top edge. The background comes first so that later panels cover it.
    panel(ui, "Background", {0, 0, 640, 1136}, "").color = {0.15f, 0.35f, 0.25f, 1};
    panel(ui, "Header", {0, 1036, 640, 100}, "").color = {0.1f, 0.1f, 0.1f, 1};
    text(*engine.find("UI"), "Caption", {20, 1046, 600, 80}, "STAGE 1  寻找帐篷材料").alignment =
        eng::TextAlignment::kMiddleLeft;
    panel(ui, "a_trunk", {40, 600, 250, 250}, "st1_trunk");
    panel(ui, "a_tarp", {350, 600, 250, 250}, "st1_tarp");
    panel(ui, "Card", {220, 300, 200, 200}, "chapter_card").object().rect().rotation = 20;
    panel(ui, "SerifArea", {0, 0, 640, 260}, "").color = {0, 0, 0, 0.7f};
    text(ui, "Serif", {20, 20, 600, 220},
         "キャンプへようこそ。<color=#FFCC00>テント</color>を建てよう！\n<size=20>搭帐篷</size>");
  }
};

TEST_F(Render, ADemoSceneScreenshotTakenHeadlessHasItsSizeAndContent) {
  build_demo();
  frame();
  std::filesystem::path dir = std::filesystem::path(TIVU_BINARY_DIR) / "test-artifacts";
  std::filesystem::create_directories(dir);
  std::string file = (dir / "render_demo_scene.png").string();
  ASSERT_TRUE(eng::save_screenshot(engine, file));
  std::cout << "screenshot: " << file << std::endl;
  RecordProperty("screenshot", file);

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 640);
  EXPECT_EQ(loaded->h, 1136);
  // Converting to a known 32-bit format makes each pixel one uint32_t, so the picture can be
  // walked as a flat array.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  std::set<uint32_t> colours;
  const auto* pixels = static_cast<const uint32_t*>(rgba->pixels);
  // Takes every seventh pixel. Since 640 is not a multiple of 7, the sampled columns shift from
  // row to row instead of forming fixed stripes.
  for (int i = 0; i < rgba->w * rgba->h; i += 7) colours.insert(pixels[i]);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  EXPECT_GT(colours.size(), 20u) << "the screenshot looks blank";
}

TEST_F(Render, PicturelessSpritesArePanelsInTheirNamesColourWithTheNameWritten) {
  // Without the font there would be no ink to count, so the test stops here with a clear reason.
  ASSERT_FALSE(eng::find_cjk_font().empty()) << "fonts-noto-cjk is needed";
  build_demo();
  eng::OffscreenTarget target(640, 1136, engine.log());
  ASSERT_TRUE(target.ok());
  eng::paint_scene(engine, target.renderer());
  // At height 305 the point lies above the dialogue area, which ends at 260, and left of the first
  // button, which starts at 40, so only the background is there.
  EXPECT_TRUE(close_to(at(target, 5, 5 + 300), {0.15f, 0.35f, 0.25f, 1}));  // background
  eng::Color trunk = eng::placeholder_color("st1_trunk");
  // Ten units in from the panel's corner at (40, 600), well away from the name across the middle.
  EXPECT_TRUE(close_to(at(target, 50, 610), trunk));
  EXPECT_FALSE(close_to(trunk, eng::placeholder_color("st1_tarp")));
  // The name is written across the middle of the panel.
  int ink = 0;
  // Height 725 is the middle of the panel, 600 + 125. Each column that differs from the panel
  // colour counts as ink.
  for (int x = 60; x < 270; ++x) ink += close_to(at(target, x, 725), trunk) ? 0 : 1;
  EXPECT_GT(ink, 10);
  // The dialogue text shows on the dimmed area.
  eng::Color dimmed = at(target, 630, 10);
  int lit = 0;
  // The row lies 15 below the top of the text box. The wider tolerance counts only clearly
  // different pixels as text.
  for (int x = 20; x < 400; ++x) lit += close_to(at(target, x, 225), dimmed, 0.1f) ? 0 : 1;
  EXPECT_GT(lit, 10);
}

TEST_F(Render, RotatedRectsGroupAlphaAndTheFillPass) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  auto& card = uitest::image(ui, "Card", {220, 468, 200, 200});
  card.color = {1, 0, 0, 1};
  card.object().rect().pivot = {0.5f, 0.5f};
  // With the pivot in the middle, this position is the centre of the original rect, 220 + 100 and
  // 468 + 100, so the card turns in place.
  card.object().rect().anchored_position = {320, 568};
  card.object().rect().rotation = 45;
  auto& ghost = uitest::image(ui, "Ghost", {0, 0, 100, 100});
  ghost.color = {0, 0, 1, 1};
  ghost.object().add_component<eng::CanvasGroup>().alpha = 0;
  eng::OffscreenTarget target(640, 1136, engine.log());
  eng::paint_scene(engine, target.renderer());
  EXPECT_TRUE(close_to(at(target, 320, 568), {1, 0, 0, 1}));
  // Half the diagonal is about 141, so 130 above the centre is inside the turned card, while an
  // unturned one would end at 100.
  EXPECT_TRUE(close_to(at(target, 320, 568 + 130), {1, 0, 0, 1}));  // a turned corner
  EXPECT_FALSE(close_to(at(target, 225, 473), {1, 0, 0, 1}));       // a corner before turning
  EXPECT_FALSE(close_to(at(target, 50, 50), {0, 0, 1, 1}));

  engine.service<eng::ScreenFill>().fill({0, 0, 0, 1});
  eng::paint_scene(engine, target.renderer());
  // The same points are read again after a second paint: the opaque fill must cover the card as
  // well as the empty corner.
  EXPECT_TRUE(close_to(at(target, 320, 568), {0, 0, 0, 1}));
  EXPECT_TRUE(close_to(at(target, 2, 2), {0, 0, 0, 1}));
}

TEST(CanvasViewport, KeepsTheCanvasShapeOnWiderAndTallerTargets) {
  // The smaller ratio wins: 1280 / 640 is 2 but 1136 / 1136 is 1. The spare 640 pixels are split
  // into 320 on each side.
  auto wide = eng::CanvasViewport::fit(1280, 1136);
  EXPECT_FLOAT_EQ(wide.scale, 1);
  EXPECT_FLOAT_EQ(wide.left, 320);
  EXPECT_FLOAT_EQ(wide.top, 0);
  // Here the width decides, 320 / 640 = 0.5. The picture is 568 high, leaving (1136 - 568) / 2 =
  // 284 above it.
  auto tall = eng::CanvasViewport::fit(320, 1136);
  EXPECT_FLOAT_EQ(tall.scale, 0.5f);
  EXPECT_FLOAT_EQ(tall.top, 284);
  // The canvas's top right corner lands at the upper edge of the picture, not the lower one,
  // because y is flipped on the way.
  eng::Vec2 p = tall.to_pixels({640, 1136});
  EXPECT_FLOAT_EQ(p.x, 320);
  EXPECT_FLOAT_EQ(p.y, 284);
  // The centre of the target must map back to the centre of the canvas, with the offset removed
  // before dividing by the scale.
  eng::Vec2 back = tall.to_canvas({160, 568});
  EXPECT_FLOAT_EQ(back.x, 320);
  EXPECT_FLOAT_EQ(back.y, 568);
}

}  // namespace
