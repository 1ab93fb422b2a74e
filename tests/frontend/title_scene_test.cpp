// The shipped title scene: where the start button leads by the stage-1 clear flag, the start
// button taken once, the title frames, the sound bundles, the link buttons, and the start-up
// splash that no tap passes and that fades only after 3 s of game time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/pointer_input.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/ad_manager.h"
#include "frontend/scenes/app_init.h"
#include "frontend/scenes/title.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/my_fade.h"
#include "platform/android_side.h"
#include "runtime/data/main_controller.h"
#include "runtime/register_runtime.h"
#include "tests/fixtures/game_data_fixture.h"
#include "tests/fixtures/shipped_content.h"
#include "vennix/web/publisher_host.h"

namespace {

using game::AdManager;
using game::Title;

// The lookups go by this path, so a null result from find means that no splash instance is left in
// the scene. Passing true as the second argument also rules out an inactive one.
constexpr const char* kSplash = "UI/AppInitBg(Clone)";

// Each test gets a fresh engine with the classes registered, the save rows loaded and the platform
// installed. The constructor loads no title, so a test can still set clear flags or the publisher
// address before it calls open_title.
class TitleSceneTest : public testsupport::GameDataTest {
 protected:
  TitleSceneTest() {
    game::register_runtime_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    load("", "", testsupport::save_rows(20));
    // The tests replace the whole scene, some of them twice, so this object has to be marked
    // before the first load_scene.
    engine.keep_across_loads(*engine.find("Database"));
    platform::AndroidSettings settings;
    settings.files_dir = temp.path() / "files";
    side = &platform::install(engine, settings);
    auto& loader = engine.service<eng::SceneLoader>();
    testsupport::add_shipped_scene(loader, "TitleScene");
    // Both places the start button can lead to are registered as empty scenes. The tests compare
    // only the active scene's name, so no content is needed.
    for (const char* other : {"Game", "StageSelectScene"}) {
      loader.add_scene(other, std::string(other) + ".scene.json", R"({"objects": []})");
    }
  }

  // Loads the title and runs its first frame.
  Title& open_title() {
    engine.load_scene("TitleScene");
    frames(2);
    Title* title = engine.find_component<Title>();
    EXPECT_NE(title, nullptr);
    return *title;
  }
  // A press and release at the centre of the object, through the pointer.
  void tap(const std::string& path) {
    // The press goes to a point on the screen and not to the object itself, so something lying in
    // front can take it; hit_path tells what was really hit. A failed assertion here leaves only
    // this helper, and the calling test runs on.
    eng::SceneObject* object = engine.find(path);
    ASSERT_NE(object, nullptr) << path;
    engine.service<eng::PointerInput>().tap(eng::world_center(*object));
    frame();
  }
  // Gives an empty string while no press has been recorded.
  std::string hit_path() const {
    auto& press = engine.find_service<eng::PointerInput>()->last_press();
    return press ? press->hit_path : "";
  }
  // Looked up anew at each call, because a reference kept from an earlier load would point into a
  // scene that has been replaced. The title must be loaded.
  eng::Button& start_button() { return *engine.find("UI/StartBtn")->get_component<eng::Button>(); }

  platform::AndroidSide* side = nullptr;
};

TEST_F(TitleSceneTest, StartLeadsToTheStageSceneOrOnceStageOneIsClearedToTheStageSelect) {
  struct Case {
    bool cleared;
    const char* scene;
  };
  // The order matters: the clear flag set in the second pass is not taken back, so the case
  // without it has to run first.
  for (const Case& c : {Case{false, "Game"}, Case{true, "StageSelectScene"}}) {
    SCOPED_TRACE(c.scene);
    if (c.cleared) query->SetStageClearFlg(1);
    Title& title = open_title();
    EXPECT_EQ(title.isClear, c.cleared);
    engine.advance(5.0);  // the splash has gone
    // The log keeps the lines of both passes, so the count is taken before the taps and compared
    // afterwards. A rise of exactly one shows that the second tap began no second transition.
    const int transitions = engine.log().count("TransSceneTransSceneTransScene");
    tap("UI/StartBtn");
    EXPECT_EQ(hit_path(), "UI/StartBtn");
    EXPECT_FALSE(start_button().interactable);
    tap("UI/StartBtn");  // not interactable: the press stops at the button
    // Each tap has already run one frame, so this ends slightly more than 0.9 s after the first
    // press, still inside the 1 s fade-out. The next 0.3 s carry the clock past its end, to about
    // 1.2 s.
    engine.advance(0.9);
    EXPECT_EQ(engine.active_scene_name(), "TitleScene") << "the fade-out takes 1 s";
    engine.advance(0.3);
    EXPECT_EQ(engine.active_scene_name(), c.scene);
    EXPECT_EQ(engine.log().count("TransSceneTransSceneTransScene"), transitions + 1);
    engine.advance(1.2);  // the fade-in ends before the next case
  }
}

TEST_F(TitleSceneTest, ClearFlagsOtherThanOneOfStageOneLeadToTheStageScene) {
  // Only the flag value differs from the cleared case above, which sets 1. A check for just any
  // flag being set would pass there and fail here.
  query->SetStageClearFlg(2);
  EXPECT_FALSE(open_title().isClear);
}

TEST_F(TitleSceneTest, TitleFramesTurnEveryTenthOfASecondWithoutEnd) {
  Title& title = open_title();
  ASSERT_EQ(title.sprites.size(), 8u);
  eng::Image* image = title.animeobj->get_component<eng::Image>();
  std::vector<std::string> seen;
  // The sprite is read before the clock moves, so sample 0 is the opening frame and sample i
  // belongs to i tenths of a second. With 8 sprites, samples 8 and 9 wrap round to title_anime_0
  // and title_anime_1.
  for (int i = 0; i < 10; ++i) {
    seen.push_back(image->sprite ? image->sprite->name : "");
    engine.advance(0.1);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"title_anime_0", "title_anime_1", "title_anime_2",
                                            "title_anime_3", "title_anime_4", "title_anime_5",
                                            "title_anime_6", "title_anime_7", "title_anime_0",
                                            "title_anime_1"}));
}

TEST_F(TitleSceneTest, TitleLoadsBothSoundBundlesAndPlaysNoMusic) {
  open_title();
  // A few more frames are run so that the test does not demand loaded bundles in the very frame
  // the title opens.
  frames(3);
  game::SoundManager& sound = game::SoundManager::Instance(engine);
  EXPECT_TRUE(sound.isLoaded("bgm"));
  EXPECT_TRUE(sound.isLoaded("se"));
  EXPECT_EQ(sound.lastBgm, "");
}

TEST_F(TitleSceneTest, LinkButtonsReachThePrivacyPageTheAgeNoticeAndTheMessengerWindow) {
  engine.service<vennix::PublisherHost>().set_url("https://publisher.example");
  open_title();
  // Until the splash has gone it would take these taps in place of the buttons.
  engine.advance(5.0);
  tap("UI/PrivacyBtn");
  tap("UI/TwitterBtn");
  tap("UI/CadpaBtn");
  // The links are compared in tap order. The age notice adds none, as it goes out as a broadcast
  // instead.
  EXPECT_EQ(side->links, (std::vector<std::string>{"https://publisher.example/PrivacyPolicy.html",
                                                   game::MainController::TWITTER_URL}));
  ASSERT_EQ(side->broadcasts.size(), 1u);
  EXPECT_EQ(side->broadcasts[0].code, 1000);
  EXPECT_EQ(side->broadcasts[0].command, "OnClickCadpa");
  // The window starts inactive, so this lookup has to include inactive objects. The one after the
  // tap does without that, since the window is then active.
  EXPECT_FALSE(engine.find("UI/LineWindow", true)->active_self());
  tap("UI/LineBtn");
  EXPECT_TRUE(engine.find("UI/LineWindow")->active_self());
}

TEST_F(TitleSceneTest, SplashIsLaidUnderTheInterfaceAndTakesTapsWhileItShows) {
  open_title();
  eng::SceneObject* splash = engine.find(kSplash);
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(eng::local_position(*splash), (eng::Vec2{0, 0}));
  EXPECT_TRUE(logged("AppInitBg を貼り付け"));
  EXPECT_TRUE(logged("AppTracking Complete === true"));
  EXPECT_TRUE(logged("*****中国向けは日本国内へのネット通信を削除*******"));
  EXPECT_TRUE(logged("AppInitAppInitAppInit == True"));
  EXPECT_TRUE(logged("isAppInit_completee == False"));
  AdManager& manager = AdManager::Instance(engine);
  EXPECT_EQ(manager.AppInitBgObj.get(), splash);
  ASSERT_NE(manager.get_component<game::AppInit>(), nullptr);
  EXPECT_TRUE(manager.get_component<game::AppInit>()->isComplete);
  // The splash is in front of the start button, so a press at the button's centre ends on the
  // splash and the button stays interactable.
  tap("UI/StartBtn");
  EXPECT_EQ(hit_path(), kSplash);
  EXPECT_TRUE(start_button().interactable);
}

TEST_F(TitleSceneTest, SplashFadesAtTheFirstCheckAfterThreeSecondsOfGameTimeAndIsGoneSoon) {
  open_title();
  // An advert holding the time scale at 0 holds the splash too.
  engine.time().set_time_scale(0);
  // These 5 s pass with scaled time standing still. If the splash counted unscaled time, it would
  // already be fading when the loop below begins, and faded_at would come out under 3 s.
  engine.advance(5.0);
  engine.time().set_time_scale(1);
  // The title woke in the engine's first frame, so scaled time is its game time.
  double faded_at = -1;
  // Steps one frame at a time to catch the frame in which the removal is first logged. The limit
  // of 300 frames keeps a splash that never fades from hanging the test.
  for (int i = 0; i < 5 * 60 && faded_at < 0; ++i) {
    frame();
    if (logged("削除開始")) faded_at = engine.time().time();
  }
  ASSERT_GE(faded_at, 0);
  EXPECT_TRUE(logged("タイムアウト Webview チェック終了"));
  EXPECT_GE(faded_at, 3.0) << "faded before 3 s of game time";
  // A check that falls just before 3 s has to wait for the next one, almost a second later, so the
  // removal may start as late as about 4 s. Two frames are allowed on top for rounding.
  EXPECT_LE(faded_at, 4.0 + 2 * eng::kDefaultFrameTime)
      << "not at the first once-a-second check after 3 s";
  eng::SceneObject* splash = engine.find(kSplash);
  ASSERT_NE(splash, nullptr);
  ASSERT_NE(splash->get_component<game::myFade>(), nullptr);
  EXPECT_FLOAT_EQ(splash->get_component<game::myFade>()->speed, 0.03f);
  // At 0.03 a frame, 33 steps take away 0.99 and the 34th finishes the fade. The splash must
  // therefore still exist after 30 frames and be gone after 35.
  frames(30);
  EXPECT_NE(engine.find(kSplash), nullptr);
  frames(5);
  EXPECT_EQ(engine.find(kSplash, true), nullptr);
  EXPECT_EQ(engine.log().count("削除開始"), 1);
}

TEST_F(TitleSceneTest, LaterVisitsOfTheTitleGetNoSplash) {
  open_title();
  engine.advance(5.0);
  engine.load_scene("Game");
  frame();
  ASSERT_NE(engine.find("AdManager"), nullptr) << "the splash's manager lives on";
  open_title();
  frame();
  EXPECT_EQ(engine.find(kSplash, true), nullptr);
  // Loading the title a second time must not leave a second manager beside the one that lived
  // through the scene change.
  EXPECT_EQ(engine.find_components<AdManager>(true).size(), 1u);
  EXPECT_EQ(engine.log().count("AppInitBg を貼り付け"), 1);
}

TEST_F(TitleSceneTest, LeavingTheTitleBeforeTheSplashGoesEndsTheRemovalQuietly) {
  open_title();
  engine.advance(0.5);
  // The scene goes at 0.5 s, well before the 3 s limit, and the 5 s that follow run past the
  // moment when the removal would have begun. Neither its log line nor any error may appear.
  engine.load_scene("Game");
  engine.advance(5.0);
  EXPECT_FALSE(logged("削除開始"));
  for (const eng::LogLine& line : engine.log().captured()) {
    EXPECT_LT(line.level, eng::LogLevel::kError) << line.text;
  }
}

}  // namespace
