// The stage scene's menu: the menu interstitial counters and limits against the shared pacing
// gate, the "MUTESETTING" toggle with the rain source, and the menu's buttons.
#include "frontend/scenes/menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/assets/preferences.h"
#include "engine/scene/scene_loader.h"
#include "frontend/ads/video_ads.h"
#include "frontend/ads/wait_adview.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/data/main_controller.h"
#include "tests/frontend/ads_fixture.h"
#include "tests/frontend/fake_director.h"

namespace {

using fronttest::click;
using fronttest::FakeDirector;
using game::Menu;

// Builds the menu and the objects around it by hand. The setup lives in `build` rather than a
// constructor, so a test can store preferences first and have the menu start with them. Tests then
// drive openings through `close_and_reopen`, with time under their control, and read the result
// from the wait view, the log and the menu's counters.
class MenuTest : public adstest::AdsTest {
 protected:
  void build(int stage) {
    director = &FakeDirector::make(engine, stage);
    eng::SceneObject& ui = engine.create_object("UI");
    wait_view = &engine.create_object("WaitAdview", &ui);
    wait_view->add_component<game::WaitAdview>();
    // The wait view starts hidden, so finding it active later shows that the menu has started an
    // interstitial.
    wait_view->set_active(false);
    rain = &engine.create_object("RainScript2DObj");
    auto& source = rain->add_component<eng::AudioSource>();
    source.clip = std::make_shared<const eng::AudioClip>(eng::AudioClip{"rain", 30.0, {}, {}});
    // Looping keeps the 30 s clip from running out, so a source that is not playing was paused or
    // stopped by the code under test.
    source.loop = true;
    source.play();

    eng::SceneObject& window = engine.create_object("MenuWindow");
    // The two sound buttons are not assigned below although the tests read them from the menu, so
    // the menu must find them by these names.
    for (const char* name : {"SoundonBtn", "SoundoffBtn", "Title", "Retry", "StageSelect", "Close",
                             "Game", "Line", "Tutorial"}) {
      engine.create_object(name, &window).add_component<eng::Button>();
    }
    line_window = &engine.create_object("LineWindow");
    line_window->set_active(false);
    auto button = [&window](const char* name) {
      return window.find_child(name)->get_component<eng::Button>();
    };
    menu = &window.add_component<Menu>();
    menu->TitleBtn = button("Title");
    menu->RetryBtn = button("Retry");
    menu->StageselectBtn = button("StageSelect");
    menu->CloseBtn = button("Close");
    menu->GameBtn = button("Game");
    menu->LineBtn = button("Line");
    menu->ThutorialBtn = button("Tutorial");
    menu->LineWindow = line_window;
    menu->RainScript2DObj = rain;
    // With a manual clock the seconds between a close and an opening are exact, which the checks
    // on `total_sec` rely on.
    engine.clock().set_manual(1'700'000'000'000);
    frame();  // the menu's first frame
  }
  // One close and the next opening `seconds` of play later.
  void close_and_reopen(int seconds) {
    menu->MenuClose();
    // The time moves between the close and the opening, which is the span the menu adds to
    // `total_sec`.
    engine.clock().advance_ms(seconds * 1000);
    menu->MenuShow();
  }
  game::VideoAds& gate() { return game::VideoAds::Instance(engine); }
  void toggle_at(int stage);

  FakeDirector* director = nullptr;
  Menu* menu = nullptr;
  eng::SceneObject* wait_view = nullptr;
  eng::SceneObject* rain = nullptr;
  eng::SceneObject* line_window = nullptr;
};

TEST_F(MenuTest, FourthOpeningAfterTenSecondsOfPlayConsultsTheGateAndStartsTheWaitView) {
  build(6);
  menu->MenuShow();  // the first opening never counts
  // No close came before this opening, so there is no span of play to add and nothing to count.
  EXPECT_EQ(menu->showcnt, 0);
  close_and_reopen(4);
  close_and_reopen(4);
  EXPECT_TRUE(logged("現在カウント中です === 8秒経過"));
  // The gate lets the fourth call through. These three use up its refusals, so the menu's own call
  // is the one that passes.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(gate().isAvailable_Interstitial());
  // This is the third counted opening and brings play to 4 + 4 + 4 = 12 s, so both the count of 3
  // and the 10 s are reached.
  close_and_reopen(4);
  EXPECT_TRUE(logged("現在のメニュー表示回数 === 3"));
  EXPECT_TRUE(wait_view->active_self());
  // A pass clears the count, the seconds and the stored pause time, so the next interstitial has
  // to be earned from the start.
  EXPECT_EQ(menu->showcnt, 0);
  EXPECT_EQ(menu->total_sec, 0);
  EXPECT_EQ(menu->pause_time, Menu::kMinDateTime);
  EXPECT_TRUE(logged("StartPauseAds"));
  // The two steps, 1.9 s and then 2.1 s in total, bracket the wait of about 2 s before the video.
  engine.advance(1.9);
  EXPECT_FALSE(logged("インタースティシャル動画再生します"));
  engine.advance(0.2);
  EXPECT_TRUE(logged("インタースティシャル動画再生します"));
}

TEST_F(MenuTest, LessThanTenSecondsOfPlayNeverConsultsTheGate) {
  build(6);
  menu->MenuShow();
  // The gate is primed so that a call from the menu would pass and show the wait view, which makes
  // a wrong consultation visible.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(gate().isAvailable_Interstitial());
  for (int i = 0; i < 3; ++i) close_and_reopen(3);  // 9 s in all; the time open does not count
  EXPECT_EQ(menu->showcnt, 3);
  EXPECT_EQ(menu->total_sec, 9);
  EXPECT_FALSE(wait_view->active_self());
  EXPECT_TRUE(gate().isAvailable_Interstitial()) << "the menu did not take the gate's 4th call";
}

TEST_F(MenuTest, AGateThatSaysNoIsConsultedAgainAtTheNextOpening) {
  build(6);
  menu->MenuShow();
  // Play reaches 10 s at the second reopening, but the gate is not asked until the third, when the
  // count is 3 as well.
  for (int i = 0; i < 3; ++i) close_and_reopen(5);  // the gate's 1st call: no
  EXPECT_EQ(engine.log().count("インタースティシャル動画在庫なし"), 1);
  // A refusal keeps both totals. They stay at or over the limits, so one more second of play is
  // enough to ask again.
  EXPECT_EQ(menu->showcnt, 3);
  EXPECT_EQ(menu->total_sec, 15);
  close_and_reopen(1);  // 2nd call
  close_and_reopen(1);  // 3rd call
  EXPECT_EQ(engine.log().count("インタースティシャル動画在庫なし"), 3);
  close_and_reopen(1);  // 4th call passes
  EXPECT_TRUE(wait_view->active_self());
}

TEST_F(MenuTest, LimitsComeFromThePreferences) {
  auto& prefs = engine.service<eng::Preferences>();
  // The limits must be stored before `build`, whose last step runs the menu's first frame.
  prefs.set_int("MENU_LIMIT_COUNT", 1);
  prefs.set_float("MENU_LIMIT_SECOUND", 2.0f);
  build(6);
  for (int i = 0; i < 3; ++i) gate().isAvailable_Interstitial();
  menu->MenuShow();
  // One counted opening and exactly 2 s equal the stored limits, so reaching a limit is enough.
  close_and_reopen(2);
  EXPECT_TRUE(wait_view->active_self());
}

// The toggle at a stage: the setting, its save, the service's mute, the two buttons and the
// rain source (touched from stage 3 on).
void MenuTest::toggle_at(int stage) {
  // No setting is stored here, so the menu starts unmuted. The button shown stands for the current
  // state: clicking "on" mutes and brings up "off", and the reverse.
  build(stage);
  game::SoundManager& sound = game::SoundManager::Instance(engine);
  eng::SceneObject* on = menu->SoundOnBtn.get();
  eng::SceneObject* off = menu->SoundOffBtn.get();
  EXPECT_TRUE(on->active_self());
  EXPECT_FALSE(off->active_self());
  menu->MenuShow();
  eng::AudioSource* rain_source = rain->get_component<eng::AudioSource>();

  click(*on->get_component<eng::Button>());
  auto& prefs = engine.service<eng::Preferences>();
  EXPECT_EQ(prefs.get_string("MUTESETTING"), "ON");
  // Clean preferences and an existing file show that the click saved the setting at once instead
  // of leaving it in memory.
  EXPECT_FALSE(prefs.dirty());
  EXPECT_TRUE(std::filesystem::exists(prefs.file()));
  EXPECT_TRUE(sound.isPause);
  EXPECT_FALSE(on->active_self());
  EXPECT_TRUE(off->active_self());
  EXPECT_EQ(rain_source->is_paused(), stage >= 3);
  EXPECT_EQ(rain_source->is_playing(), stage < 3);

  click(*off->get_component<eng::Button>());
  EXPECT_EQ(prefs.get_string("MUTESETTING"), "OFF");
  EXPECT_FALSE(sound.isPause);
  EXPECT_TRUE(on->active_self());
  EXPECT_FALSE(off->active_self());
  // This holds at either stage: below stage 3 the rain was never paused, and from stage 3 the
  // second click resumed it.
  EXPECT_TRUE(rain_source->is_playing());
  EXPECT_TRUE(logged("サウンドをミュートを解除"));
}

TEST_F(MenuTest, SoundToggleAtStageTwoLeavesTheRainAlone) {
  // Stages 2 and 3 lie on the two sides of the limit that `toggle_at` expects.
  toggle_at(2);
}
TEST_F(MenuTest, SoundToggleAtStageThreePausesAndRestartsTheRain) {
  toggle_at(3);
}

TEST_F(MenuTest, StoredMuteShowsTheSoundOffButton) {
  engine.service<eng::Preferences>().set_string("MUTESETTING", "ON");
  build(1);
  EXPECT_FALSE(menu->SoundOnBtn->active_self());
  EXPECT_TRUE(menu->SoundOffBtn->active_self());
}

TEST_F(MenuTest, ButtonsLeadToTheirScenesWindowsAndThePages) {
  // The prefab must be registered before the tutorial button is clicked, since the click makes a
  // clone of it under "UI".
  engine.service<eng::SceneLoader>().add_prefab(
      "Tutorial", "Tutorial.prefab.json", R"({"root": {"name": "Tutorial", "components": []}})");
  build(4);
  EXPECT_FALSE(menu->GameBtn->object().active_self());  // hidden after the first frame

  click(*menu->LineBtn);
  EXPECT_TRUE(line_window->active_self());

  click(*menu->ThutorialBtn);
  EXPECT_NE(engine.find("UI/Tutorial(Clone)", true), nullptr);
  EXPECT_EQ(director->calls, (std::vector<std::string>{"MenuWindowClose"}));

  // The menu is opened again so that the inactive window checked below comes from the close
  // button.
  menu->MenuShow();
  click(*menu->CloseBtn);
  EXPECT_FALSE(menu->object().active_self());
  EXPECT_TRUE(menu->ismenushowflg);
  EXPECT_EQ(director->calls.back(), "MenuWindowClose");

  // The button's object is inactive by now, yet a direct `click()` still reaches its handler.
  menu->GameBtn->click();
  ASSERT_FALSE(side->links.empty());
  EXPECT_EQ(side->links.back(), game::MainController::DEVELOPPER_ANDROID_URL);

  // Without a scene fader the scene loads directly, with a log line.
  click(*menu->TitleBtn);
  // One press locks both buttons, so neither can ask for a second scene while the load is pending.
  EXPECT_FALSE(menu->TitleBtn->interactable);
  EXPECT_FALSE(menu->RetryBtn->interactable);
  EXPECT_TRUE(engine.scene_load_pending());
  EXPECT_TRUE(logged("no scene fader: \"TitleScene\" loads without a fade"));
  EXPECT_EQ(game::SoundManager::Instance(engine).countDic.count("serif_tap"), 1u);
}

}  // namespace
