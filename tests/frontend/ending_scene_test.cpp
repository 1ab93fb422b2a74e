// The shipped ending scene: its music, the fade from black, the scroll and the cross-fade in
// order, the buttons that appear only after them, the title button taken once, and the review
// and messenger buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/paths.h"
#include "engine/input/pointer_input.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/end.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/my_fade.h"
#include "platform/android_side.h"
#include "runtime/data/main_controller.h"
#include "runtime/register_runtime.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::End;

class EndingSceneTest : public testsupport::EngineTest {
 protected:
  EndingSceneTest() {
    game::register_runtime_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    platform::AndroidSettings settings;
    settings.files_dir = temp.path() / "files";
    side = &platform::install(engine, settings);
    engine.service<eng::Paths>().set_streaming_assets_dir(TIVU_BINARY_DIR "/streaming_assets");
    auto& loader = engine.service<eng::SceneLoader>();
    testsupport::add_shipped_scene(loader, "EndingScene");
    loader.add_scene("TitleScene", "TitleScene.scene.json", R"({"objects": []})");
    // The title has loaded the music bundle before any ending.
    game::SoundManager::Instance(engine).loadBGM("bgm");
    frames(3);
    engine.load_scene("EndingScene");
    frame();
  }

  eng::SceneObject& at(const std::string& path) {
    eng::SceneObject* object = engine.find(path, true);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  float alpha(const std::string& path) { return at(path).get_component<eng::Image>()->color.a; }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  // Frames until the line is logged; 0 when it is not within `limit` frames.
  int frames_until(const std::string& line, int limit) {
    for (int i = 1; i <= limit; ++i) {
      frame();
      if (logged(line)) return i;
    }
    return 0;
  }
  void tap(const std::string& path) {
    engine.service<eng::PointerInput>().tap(eng::world_center(at(path)));
    frame();
  }

  platform::AndroidSide* side = nullptr;
};

TEST_F(EndingSceneTest, FadeFromBlackThenScrollThenCrossFadeThenTheButtons) {
  frame();
  EXPECT_EQ(game::SoundManager::Instance(engine).lastBgm, "noraneko_loop");
  const float bg_start_y = eng::local_position(at("UI/Bg")).y;

  // Black fades away at 0.01 a frame: about 100 frames.
  const int black_frames = frames_until("fadeout", 200);
  EXPECT_GE(black_frames, 95);
  EXPECT_LE(black_frames, 102);
  EXPECT_FALSE(shown("UI/BlackBg"));
  EXPECT_FALSE(shown("UI/TitleBtnObj"));

  // The picture moves down to -1017 in 6 s, easing out.
  engine.advance(3.0);
  const float mid_y = eng::local_position(at("UI/Bg")).y;
  EXPECT_LT(mid_y, bg_start_y + (-1017.0f - bg_start_y) * 0.5f) << "not eased out";
  EXPECT_FALSE(logged("自社広告表示します"));
  const int scroll_frames = frames_until("自社広告表示します", 4 * 60);
  EXPECT_GT(scroll_frames, 0);
  EXPECT_FLOAT_EQ(eng::local_position(at("UI/Bg")).y, -1017.0f);
  EXPECT_FALSE(shown("UI/TitleBtnObj"));
  EXPECT_FALSE(shown("UI/ReviewBtnObj"));
  EXPECT_FALSE(shown("UI/ReviewWindow"));

  // Bg1 out and Bg3 in over about 100 frames; then the buttons and the review offer.
  frames(50);
  EXPECT_NEAR(alpha("UI/Bg/Bg1"), 0.5f, 0.03f);
  EXPECT_NEAR(alpha("UI/Bg/Bg3"), 0.5f, 0.03f);
  EXPECT_FALSE(shown("UI/TitleBtnObj"));
  frames(52);
  EXPECT_TRUE(shown("UI/TitleBtnObj"));
  EXPECT_TRUE(shown("UI/ReviewBtnObj"));
  EXPECT_TRUE(shown("UI/ReviewWindow"));
  for (const char* faded : {"UI/thk", "UI/TitleBtnObj"}) {
    game::myFade* fade = at(faded).get_component<game::myFade>();
    ASSERT_NE(fade, nullptr) << faded;
    EXPECT_TRUE(fade->isFadeIn);
    EXPECT_FLOAT_EQ(fade->speed, 0.01f);
  }
  frames(60);
  EXPECT_NEAR(alpha("UI/thk"), 0.6f, 0.05f);
}

TEST_F(EndingSceneTest, EveryStoryTextCrossesTheWindowLongEnoughToBeRead) {
  // The canvas is 1136 high about its centre; a text counts while it lies wholly inside it and
  // the black cover is at most half opaque. The texts below the picture's last part must lie
  // clear of it, the last one (drawn over it) comes to rest in the window.
  constexpr float kHalfHeight = 568.0f;
  eng::SceneObject& bg = at("UI/Bg");
  eng::SceneObject& last_part = at("UI/Bg/Bg1");
  const float last_part_bottom =
      eng::local_position(last_part).y - eng::rect_size(last_part).y / 2;
  std::vector<eng::SceneObject*> texts;
  for (auto& child : bg.children()) {
    if (child->name().rfind("Credits", 0) == 0) texts.push_back(child.get());
  }
  ASSERT_GE(texts.size(), 4u);
  std::vector<double> seconds(texts.size(), 0.0);
  for (int i = 0; i < 12 * 60; ++i) {
    frame();
    eng::SceneObject& black = at("UI/BlackBg");
    if (black.active_self() && alpha("UI/BlackBg") > 0.5f) continue;
    for (size_t k = 0; k < texts.size(); ++k) {
      const float y = eng::local_position(bg).y + eng::local_position(*texts[k]).y;
      const float half = eng::rect_size(*texts[k]).y / 2;
      if (y - half >= -kHalfHeight && y + half <= kHalfHeight) seconds[k] += 1.0 / 60;
    }
  }
  for (size_t k = 0; k < texts.size(); ++k) {
    EXPECT_GE(seconds[k], 1.0) << texts[k]->name();
    const bool over_last_part = texts[k]->sibling_index() > last_part.sibling_index();
    const float top = eng::local_position(*texts[k]).y + eng::rect_size(*texts[k]).y / 2;
    EXPECT_TRUE(over_last_part || top <= last_part_bottom) << texts[k]->name() << " hidden";
  }
  EXPECT_GT(texts.back()->sibling_index(), last_part.sibling_index()) << "the last words rest";
}

TEST_F(EndingSceneTest, TitleButtonPressedTwiceLoadsTheTitleOnce) {
  engine.advance(12.0);
  ASSERT_TRUE(shown("UI/TitleBtnObj"));
  tap("UI/TitleBtnObj");
  for (const char* button : {"UI/TitleBtnObj", "UI/ReviewBtnObj"}) {
    EXPECT_FALSE(at(button).get_component<eng::Button>()->interactable) << button;
  }
  tap("UI/TitleBtnObj");
  engine.advance(1.2);
  EXPECT_EQ(engine.active_scene_name(), "TitleScene");
  EXPECT_EQ(engine.log().count("TransSceneTransSceneTransScene"), 1);
  EXPECT_FALSE(logged("ignored: a scene transition is running"));
}

TEST_F(EndingSceneTest, ReviewOpensTheStorePageAndTheMessengerButtonItsWindow) {
  EXPECT_TRUE(shown("UI/LineBtnObj")) << "the scene shows the messenger button itself";
  tap("UI/LineBtnObj");
  EXPECT_EQ(engine.service<eng::PointerInput>().last_press()->hit_path, "UI/BlackBg")
      << "the black cover takes taps while it shows";
  engine.advance(12.0);
  EXPECT_FALSE(shown("UI/LineWindowObj"));
  tap("UI/LineBtnObj");
  EXPECT_TRUE(shown("UI/LineWindowObj"));
  tap("UI/LineWindowObj/Close");
  EXPECT_FALSE(shown("UI/LineWindowObj"));
  tap("UI/ReviewBtnObj");
  EXPECT_EQ(side->links, std::vector<std::string>{game::MainController::ANDROID_STORE_URL});
}

}  // namespace
