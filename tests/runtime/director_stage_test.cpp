// The stage director: readiness and the chapter card, the result timeline at a fixed frame time,
// the next button, the opening scene's clear, goal texts, rain and its sound, music, the menu,
// hint and tutorial windows and the pager moves.
#include <gtest/gtest.h>

#include "areas/register_areas.h"
#include "engine/assets/paths.h"
#include "engine/assets/preferences.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/rect_math.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/tutotial.h"
#include "frontend/sound/sound_manager.h"
#include "areas/register_areas.h"
#include "runtime/register_runtime.h"
#include "areas/register_areas.h"
#include "stages/register_stages.h"
#include "tests/fixtures/shipped_content.h"
#include "tests/runtime/director_fixture.h"

namespace directortest {
namespace {

using game::GameController;

// Follows the chapter card from loading to the first dialogue line. The scene is loaded without
// `attach`, so the director waits until the test reports the stage as ready. A tap then starts a 1
// s fade, and about half a second later the stage opens.
TEST_F(DirectorTest, CardTakesTapsOnceReadyThenFadesAndOpensTheStage) {
  holder->stageno = 1;
  load();
  EXPECT_FALSE(card_tap()->active_self());
  EXPECT_TRUE(active("UI/ChapterWindow/window"));
  // The fixture builds the card at alpha 0.5 with its window hidden, so both values show that the
  // director has set the card up.
  EXPECT_FLOAT_EQ(director->ChapterWindow->get_component<eng::Image>()->alpha(), 1.0f);
  engine.advance(0.5, kFrame);
  EXPECT_TRUE(logged("isGameComplete == NotComplete"));
  EXPECT_TRUE(logged("isSerifComplete ==NotComplete"));
  EXPECT_FALSE(card_tap()->active_self());

  // Loading the dialogue also loads the hints, so both messages are there before another frame is
  // stepped. The director notices the readiness in the frames that follow.
  attach(1);
  EXPECT_TRUE(logged("セリフロード完了"));
  EXPECT_TRUE(logged("ヒントロード完了"));
  engine.advance(0.1, kFrame);
  EXPECT_TRUE(logged("CompleteSuccess"));
  ASSERT_TRUE(card_tap()->active_self());
  // Empties the recorder, so the later checks see the hooks that follow the tap and nothing from
  // loading.
  hooks();

  ASSERT_TRUE(tap(card_tap()));
  EXPECT_FALSE(tap(card_tap())) << "a second tap during the fade does nothing";
  engine.advance(0.5, kFrame);
  EXPECT_NEAR(director->ChapterWindow->get_component<eng::Image>()->alpha(), 0.5f, 0.05f);
  EXPECT_TRUE(active("UI/ChapterWindow/st")) << "only the card's own image fades";
  // Now 1.05 s after the tap, just past the fade. The reference tests false because the card
  // object has been destroyed, not merely hidden.
  engine.advance(0.55, kFrame);
  EXPECT_FALSE(director->ChapterWindow) << "the card is gone after its 1 s fade";
  // At about 1.45 s the pause still runs; the next step reaches about 1.6 s, the time that `open`
  // waits after its tap.
  engine.advance(0.4, kFrame);
  EXPECT_FALSE(logged("ChapterStartSTAGE1"));
  EXPECT_TRUE(hooks().empty());
  engine.advance(0.15, kFrame);
  EXPECT_TRUE(logged("ChapterStartSTAGE1"));
  EXPECT_EQ(hooks(), (Lines{"begin", "line 1"}));
  EXPECT_EQ(serif->endrowPos, 4);
}

TEST_F(DirectorTest, ResultTimelineAtAFixedFrameTime) {
  open(1);
  director->OnStageClearEvent();
  // The clear flag is written within the call, before any frame of the timeline, so it doesn't
  // depend on the result being watched to the end.
  EXPECT_EQ(query->GetStageClearFlg(1), 1);
  EXPECT_EQ(engine.log().count("FireLog stage_1_clear"), 1);
  EXPECT_TRUE(active("UI/ResultWindow"));
  EXPECT_FALSE(active("UI/UIHeader"));
  EXPECT_FALSE(active("UI/Itembox"));
  auto* bg = engine.find("UI/ResultWindow/bg", true)->get_component<eng::Image>();
  EXPECT_FLOAT_EQ(bg->alpha(), 0.0f);

  // One frame is 1/64 s, which adds up exactly in binary: 32 frames give alpha 0.5 and 64 give
  // 1.0.
  frames(32, kFrame);
  EXPECT_FLOAT_EQ(bg->alpha(), 0.5f);
  frames(32, kFrame);
  EXPECT_FLOAT_EQ(bg->alpha(), 1.0f);
  frames(63, kFrame);  // 127 frames: 1.984 s
  EXPECT_EQ(holder->stageno, 1);
  EXPECT_FALSE(active("UI/ResultWindow/UI_ResultBase"));
  EXPECT_FALSE(active("UI/ResultWindow/Fire"));
  frame(kFrame);  // 2.0 s: the stage number and the next button
  EXPECT_EQ(holder->stageno, 2);
  // This asks for the button's own active flag, because its parent may still be hidden in this
  // frame. Visibility through the whole hierarchy is checked one frame later.
  EXPECT_TRUE(engine.find("UI/ResultWindow/UI_ResultBase/NextBtn", true)->active_self());
  EXPECT_TRUE(engine.find("UI/ResultWindow/UI_ResultBase/NextBtn", true)
                  ->get_component<eng::Button>()
                  ->interactable);
  frame(kFrame);  // the fade ended at 65 frames; the parts follow 1.0 s later
  EXPECT_TRUE(active("UI/ResultWindow/UI_ResultBase/NextBtn"));
  EXPECT_TRUE(active("UI/ResultWindow/Fire"));

  // A second clear of the stage writes the flag again but reports nothing.
  director->OnStageClearEvent();
  // The count stays at 1 because the clear is reported for the first clear of the stage alone.
  EXPECT_EQ(engine.log().count("FireLog stage_1_clear"), 1);
  EXPECT_EQ(query->GetStageClearFlg(1), 1);
  EXPECT_EQ(engine.log().count("RequestReview"), 0);
}

TEST_F(DirectorTest, StageFiveAsksForAReviewAtEveryClear) {
  open(5);
  director->OnStageClearEvent();
  director->OnStageClearEvent();
  // The review request comes with both clears, whereas the clear report stays at one.
  EXPECT_EQ(engine.log().count("RequestReview"), 2);
  EXPECT_EQ(engine.log().count("FireLog stage_5_clear"), 1);
}

TEST_F(DirectorTest, OneClickOnTheNextButtonLoadsTheNextStageOnce) {
  // The scene builder reads this option, so it has to be set before `open` loads the scene.
  wire_next_twice_ = true;  // the result window's button is bound by the director and Nextbtn
  open(1);
  director->OnStageClearEvent();
  // The stage number moves on at 2.0 s, so the click has to wait until then to lead to stage 2.
  engine.advance(2.1, kFrame);
  int loaded = 0;
  // The counter is added after the first load, so it counts the load started by the click.
  engine.scene_loaded.add([&loaded](const std::string&) { ++loaded; });
  ASSERT_TRUE(tap("UI/ResultWindow/NextBtn"));
  // One click runs two listeners. The first starts the load, and the second finds it running and
  // just logs this line.
  EXPECT_TRUE(logged("NextStage: the next stage is already loading"));
  EXPECT_FALSE(tap("UI/ResultWindow/NextBtn")) << "the button takes no second click";
  engine.advance(1.2, kFrame);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_FALSE(logged("ignored: a scene transition is running"));
  // Still 2 and not 3: the second listener does not advance the stage number again.
  EXPECT_EQ(holder->stageno, 2);
  EXPECT_FALSE(active("UI/ResultWindow")) << "a fresh stage scene";
}

// The shipped stage scene binds its next button once: through `Nextbtn` only.
TEST(ShippedGameScene, WiresTheNextButtonOnce) {
  eng::Engine engine;
  engine.log().set_echo(false);
  testsupport::TempDir temp;
  engine.service<eng::Paths>().set_data_dir(temp.path());
  // Scene files name their components by class, so the classes are registered before the scene is
  // loaded.
  game::register_runtime_classes(engine.registry());
  game::register_stages_classes(engine.registry());
  game::register_areas_classes(engine.registry());
  game::register_frontend_classes(engine.registry());
  testsupport::add_shipped_scene(engine.service<eng::SceneLoader>(), "Game");
  engine.load_scene("Game");
  engine.step_frames(2);
  eng::SceneObject* result = engine.find("UI/ResultWindow", true);
  ASSERT_NE(result, nullptr);
  // `find_child` is asked for a direct child, the place where the director looks for a button to
  // bind; the shipped button sits one level deeper.
  EXPECT_EQ(result->find_child("NextBtn"), nullptr)
      << "the director would bind a direct NextBtn as well";
  eng::SceneObject* next = result->find("UI_ResultBase/NextBtn");
  ASSERT_NE(next, nullptr);
  auto* button = next->get_component<eng::Button>();
  ASSERT_NE(button, nullptr);
  // Listeners stored in the scene file would come on top of the one that `Nextbtn` adds at run
  // time.
  EXPECT_TRUE(button->persistent_listeners.empty());
  // As the result sequence shows it: `Nextbtn` binds the button at its first frame.
  result->set_active(true);
  // Climbs from the button to the window and activates the objects between, since one inactive
  // parent would keep `Nextbtn` from getting its first frame.
  for (eng::SceneObject* o = next; o != result; o = o->parent()) o->set_active(true);
  engine.step();
  EXPECT_EQ(button->on_click.size(), 1u);
}

TEST_F(DirectorTest, OpeningSceneClearLeadsIntoStageOneWithoutAResult) {
  load("OpeningScene");
  attach(1);
  // Any number other than 1 would do: it shows that the clear sets the stage number and doesn't
  // merely leave it.
  game::StageManager::Instance(engine).stageno = 7;
  director->OnStageClearEvent();
  EXPECT_FALSE(active("UI/ResultWindow"));
  // 9 is the value that the shipped save sheet starts with, so clearing the opening scene doesn't
  // mark stage 1 as cleared.
  EXPECT_EQ(query->GetStageClearFlg(1), 9);
  engine.advance(1.2, kFrame);
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_EQ(game::StageManager::Instance(engine).stageno, 1);
}

TEST_F(DirectorTest, GoalTextsByStageAndTheLastOneOutsideTheRange) {
  load();
  // A number outside 1 to 13 returns the text given last, which is still empty here. The check
  // must therefore come before the loop.
  EXPECT_EQ(director->StartMessageShow(0), "") << "asked before any other";
  const char* texts[] = {"寻找帐篷材料", "搭帐篷", "找到柴火",       "点燃柴火", "点亮灯",
                         "做饭",         "烧水",   "找到咖啡研磨机", "泡咖啡",   "点燃篝火",
                         "进入帐篷",     "看书",   "准备睡觉"};
  for (int stage = 1; stage <= 13; ++stage)
    EXPECT_EQ(director->StartMessageShow(stage), texts[stage - 1]);
  // The loop ended with stage 13, so its text is what the two outside numbers return.
  EXPECT_EQ(director->StartMessageShow(14), "准备睡觉");
  EXPECT_EQ(director->StartMessageShow(-1), "准备睡觉");
}

TEST_F(DirectorTest, RainShowsByScaleAndItsSoundFollowsTheMuteSetting) {
  ready(3);
  director->RainActive(false);
  eng::SceneObject* effect = engine.find("Rain/RainPrefab2D", true);
  // Hiding sets the scale to 0 and showing sets it back to 1.
  EXPECT_EQ(effect->rect().scale.x, 0.0f);
  EXPECT_EQ(effect->rect().scale.y, 0.0f);
  director->RainActive(true);
  EXPECT_EQ(effect->rect().scale.x, 1.0f);

  auto* source = engine.find("Rain/RainScript2DObj", true)->get_component<eng::AudioSource>();
  // The sound starts about a second after the stage is ready, so it is silent here and playing
  // after the next 1.05 s.
  EXPECT_FALSE(source->is_playing());
  engine.advance(1.05, kFrame);
  ASSERT_EQ(director->audiosources.size(), 1u);
  EXPECT_EQ(director->audiosources[0].get(), source);
  EXPECT_TRUE(source->is_playing());

  // Muted in the menu: the next stage's rain stays silent.
  engine.service<eng::Preferences>().set_string("MUTESETTING", "ON");
  ready(3);
  engine.advance(1.05, kFrame);
  // `ready` has loaded a new scene, so the source must be looked up again; the earlier pointer
  // belonged to the old one.
  source = engine.find("Rain/RainScript2DObj", true)->get_component<eng::AudioSource>();
  EXPECT_FALSE(source->is_playing());

  // The next build leaves the audio source out, and the director's wait ends with a log line
  // instead of a sound.
  rain_sound_ = false;
  ready(3);
  engine.advance(1.05, kFrame);
  EXPECT_TRUE(logged("RainaudioWait AudioSourceがない為処理停止"));
}

TEST_F(DirectorTest, MusicFromStageFiveAtThreeTenths) {
  // The reference is used across both loads, so the sound manager has to outlive the stage scenes.
  auto& sound = game::SoundManager::Instance(engine);
  ready(4);
  EXPECT_FLOAT_EQ(sound.volumeBGM.vol, 1.0f);
  ready(5);
  EXPECT_FLOAT_EQ(sound.volumeBGM.vol, 0.3f);
}

TEST_F(DirectorTest, MenuAndHintWindowsHideAndRestoreTheHeaderAndItemBar) {
  open(1);
  director->MenuWindowShow();
  EXPECT_TRUE(active("UI/MenuWindow"));
  EXPECT_FALSE(active("UI/UIHeader"));
  EXPECT_FALSE(active("UI/Itembox"));
  director->MenuWindowClose();
  EXPECT_FALSE(active("UI/MenuWindow"));
  EXPECT_TRUE(active("UI/UIHeader"));
  EXPECT_TRUE(active("UI/Itembox"));

  // The step changes while the window is closed. The view is built on opening, so hint 2 appears
  // without another call.
  query->UpdObjectData("lamp", "ON");  // the current step moves on to hint 2
  director->HintWindowShow();
  EXPECT_TRUE(active("UI/HintWindow"));
  EXPECT_FALSE(active("UI/UIHeader"));
  EXPECT_EQ(hints->hint_no, 2) << "the view is rebuilt at every opening";
  EXPECT_EQ(engine.find("UI/HintWindow/Content", true)->get_component<eng::Text>()->text,
            "用钥匙。");
  // Closing goes through the window's own button, which must bring back the header and item bar
  // just as MenuWindowClose does.
  ASSERT_TRUE(tap("UI/HintWindow/CloseBtn"));
  EXPECT_FALSE(active("UI/HintWindow"));
  EXPECT_TRUE(active("UI/UIHeader"));
  EXPECT_TRUE(active("UI/Itembox"));
}

TEST_F(DirectorTest, TutorialsOpenOnTheirPageUnderTheInterface) {
  // The prefab names this class, so it must be registered before the panel is created from it.
  engine.registry().add<game::Tutotial>();
  engine.service<eng::SceneLoader>().add_prefab("Tutorial", "Tutorial.prefab.json", R"({"root": {
    "name": "Tutorial",
    "components": [{"class": "Tutotial", "fields": {"bgFrame": "Tutorial/bgFrame", "nextbtn2": "Tutorial/next2"}}],
    "children": [{"name": "bgFrame", "rect": {"position": [332, 0]}},
                 {"name": "next2", "components": [{"class": "Button"}]}]}})");
  load();
  director->TutotialShow2();
  eng::SceneObject* panel = engine.find("UI/Tutorial(Clone)", true);
  ASSERT_NE(panel, nullptr);
  // The page is laid out in the panel's first frame; until then the frame may still be at the
  // prefab's x of 332.
  frame(kFrame);
  EXPECT_FLOAT_EQ(eng::local_position(*panel->find_child("bgFrame")).x, game::Tutotial::kPage2X);
  EXPECT_FALSE(panel->find_child("next2")->active_self()) << "page 2 offers no way on to page 3";
}

TEST_F(DirectorTest, LocationMovesOnlyFromTheirScreens) {
  load();
  struct Case {
    const char* move;
    int from;
    int to;  // the pager's screen afterwards
  };
  // The named moves depend on the start screen: "left" goes from 3 to 2 but leaves 2 alone, and
  // "center" works from 1 but not from 3. A number such as "5" goes straight to that screen, and
  // an unknown word changes nothing.
  const Case cases[] = {{"left", 3, 2},  {"left", 7, 6},  {"left", 2, 2},   {"right", 0, 1},
                        {"right", 6, 7}, {"right", 1, 1}, {"center", 1, 0}, {"center", 3, 3},
                        {"5", 0, 5},     {"soon", 4, 4}};
  for (const Case& c : cases) {
    engine.advance(1.0, kFrame);  // the previous move's fades are over
    // Sets the pager's number directly instead of moving there, so every case starts from its own
    // screen whatever the one before did.
    pager->now_screen = c.from;
    director->LocationMove(c.move);
    EXPECT_EQ(pager->now_screen, c.to) << c.move << " from " << c.from;
  }
  EXPECT_TRUE(logged("LocationMove(\"soon\") is no move and no screen number"));
}

TEST_F(DirectorTest, AddButtonGivesTheObjectsOwnButtonOrANewOne) {
  load();
  eng::SceneObject& plain = engine.create_object("plain");
  eng::Ref<eng::Button> made = director->AddButton(plain);
  ASSERT_TRUE(made);
  // A second call returns the same button, so callers may repeat it without adding a second
  // component to the object.
  EXPECT_EQ(director->AddButton(plain).get(), made.get());
  EXPECT_EQ(plain.get_components<eng::Button>().size(), 1u);
}

}  // namespace
}  // namespace directortest
