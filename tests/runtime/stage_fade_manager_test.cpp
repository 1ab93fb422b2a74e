// The scene fader: fade-out, load, the interstitial gate after the load (from stage 6 on, not
// after the title, ending or stage select), dark until the advert's result, the fixed 1 s fade-in,
// time scale 0, refused requests during a transition, scenes that do not load, image fade-outs,
// the overlay and the debug list.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/reflect/dispatch.h"
#include "engine/tween/screen_fill.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "engine/ui/text.h"
#include "frontend/ads/game_ad_manager.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/stage/fade/fade_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

// Drives the fader one frame at a time and checks it through its public fields, the captured log,
// the screen fills and the interstitial gate's counter. Tests enter a scene with start_in, which
// loads it without the fader, then start a transition and step frames until transitioning() turns
// false. Frame counts are compared exactly, which works because 1/64 s has an exact binary form:
// 64 frames sum to 1.0 s with no rounding drift. The stage-number holder and the gate counter
// carry over from one transition to the next within a test, so the order of the calls matters.
constexpr double kFrame = 1.0 / 64.0;
// With a 1 s fade-out: 65 steps from the call, the load request at the 66th, the load at the
// start of the next frame, then 65 fade-in steps and the end at the 66th.
constexpr int kFadeOutFrames = 65;
// A separate constant because the fade-in keeps this length whatever interval is passed to
// LoadScene.
constexpr int kFadeInFrames = 65;
// 65 + 1 + 65 = 131 frames, counted from the first frame after the LoadScene call; the 1 is the
// frame in which the load happens.
constexpr int kTransitionFrames = kFadeOutFrames + 1 + kFadeInFrames;

class FadeManagerTest : public testsupport::EngineTest {
 protected:
  // Log capture starts before the fader is first fetched, since most tests read its decisions from
  // the log.
  FadeManagerTest() {
    engine.log().start_capture();
    engine.log().set_echo(false);
    const std::set<std::string> scenes{"Boot", "TitleScene", "StageSelectScene", "Game",
                                       "EndingScene"};
    // The first function decides which names exist, so "Stage1" counts as a scene that cannot
    // load. It holds its own copy of the set because it is called long after the constructor has
    // returned.
    engine.set_scene_source({[scenes](const std::string& name) { return scenes.count(name) > 0; },
                             [](eng::Engine& e, const std::string& name) {
                               e.create_object("Root " + name);
                               // Every scene gets a "UI/Screen" object, which the MiniLoadScene
                               // test looks up after the load.
                               e.create_object("Screen", &e.create_object("UI"));
                             }});
    fader = &game::FadeManager::Instance(engine);
  }

  // Puts the game in `scene` with the stage number `stage` (none: no stage-number holder).
  void start_in(const std::string& scene, std::optional<int> stage) {
    if (stage) {
      // One holder serves the whole test and is used again after later loads, so repeated calls
      // only change its number.
      if (!holder)
        holder = &engine.create_object("StageManager").add_component<game::StageManager>();
      holder->stageno = *stage;
    }
    engine.load_scene(scene);
    frame(kFrame);
  }
  // Runs a transition to its end; the frames it took.
  int transition(const std::string& scene, float interval = 1.0f) {
    fader->LoadScene(scene, interval);
    int n = 0;
    // The limit of 2000 keeps a stuck transition from hanging the run; the returned 2000 then
    // fails the callers' exact frame checks.
    while (fader->transitioning() && n < 2000) {
      frame(kFrame);
      ++n;
    }
    return n;
  }
  // The count rises by one with each refused call and returns to 0 when the fourth call passes.
  int gate_count() { return game::GameAdManager::pacing(engine).inst_count; }

  game::FadeManager* fader = nullptr;
  game::StageManager* holder = nullptr;
};

TEST_F(FadeManagerTest, FadesOutLoadsAndFadesInOverOneSecond) {
  start_in("TitleScene", 1);
  fader->LoadScene("Game", 1.0f);
  EXPECT_TRUE(fader->isFading);
  EXPECT_EQ(fader->OldScene, "TitleScene");
  EXPECT_FALSE(fader->isInterstitial);
  std::vector<float> alphas;
  // 64 frames, one short of kFadeOutFrames: alpha reaches 1 on the last of them, while the old
  // scene is still active.
  for (int f = 1; f < kFadeOutFrames; ++f) {
    frame(kFrame);
    alphas.push_back(fader->fadeAlpha);
    // The overlay of this frame: the fade colour at the fade's alpha.
    const auto& fills = engine.service<eng::ScreenFill>().fills();
    // An assertion that stops the test, because the next lines index the first fill.
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_FLOAT_EQ(fills[0].a, fader->fadeAlpha);
    EXPECT_FLOAT_EQ(fills[0].r, 0.0f);
  }
  EXPECT_TRUE(std::is_sorted(alphas.begin(), alphas.end()));
  EXPECT_FLOAT_EQ(alphas.back(), 1.0f);
  EXPECT_EQ(engine.active_scene_name(), "TitleScene");
  frame(kFrame);  // the last step requests the load
  EXPECT_TRUE(logged("TransSceneTransSceneTransScene"));
  // The request only queues the load; the active scene changes at the start of the next frame.
  EXPECT_TRUE(engine.scene_load_pending());
  frame(kFrame);  // the load, then the first fade-in step
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_TRUE(logged("OnSceneLoadedOnSceneLoaded"));
  EXPECT_TRUE(logged("stagenum ==== 1"));
  EXPECT_TRUE(logged("インステ動画再生しません。"));
  // The first fade-in step runs at zero elapsed time, so the new scene's first frame is still
  // fully dark.
  EXPECT_FLOAT_EQ(fader->fadeAlpha, 1.0f);
  frames(kFadeInFrames - 1, kFrame);
  EXPECT_TRUE(fader->isFading);
  // Alpha is already 0 here but the fade still counts as running; ending it takes one more step.
  EXPECT_FLOAT_EQ(fader->fadeAlpha, 0.0f);
  frame(kFrame);
  EXPECT_FALSE(fader->isFading);
  EXPECT_FALSE(fader->transitioning());
  frame(kFrame);
  EXPECT_TRUE(engine.service<eng::ScreenFill>().fills().empty());
}

TEST_F(FadeManagerTest, TheFadeInLastsOneSecondWhateverTheFadeOut) {
  start_in("TitleScene", 1);
  // 0.5 s is 32 frames plus the starting step, so 33, and the transition takes 33 + 1 + 65 = 99
  // frames. For 2 s it is 129 + 1 + 65 = 195.
  EXPECT_EQ(transition("Game", 0.5f), 33 + 1 + kFadeInFrames);
  EXPECT_EQ(transition("Game", 2.0f), 129 + 1 + kFadeInFrames);
}

TEST_F(FadeManagerTest, TheGateIsAskedFromStage6AfterOtherScenesThanTitleEndingAndStageSelect) {
  struct Case {
    const char* from;
    int stage;
    int gate_calls;
  };
  // Only three rows ask the gate, so its count goes 0, 1, 2, 3. A fourth such row would make the
  // gate pass and reset to 0, and the difference checked below would be -3.
  const Case cases[] = {
      {"TitleScene", 9, 0}, {"EndingScene", 13, 0}, {"StageSelectScene", 6, 0},
      {"Game", 5, 0},       {"Game", 6, 1},         {"Game", 13, 1},
      {"Boot", 7, 1},
  };
  for (const Case& c : cases) {
    start_in(c.from, c.stage);
    // Taken after start_in and compared as a difference, because the count carries over from row
    // to row.
    const int before = gate_count();
    transition("Game");
    EXPECT_EQ(gate_count() - before, c.gate_calls) << c.from << " stage " << c.stage;
    EXPECT_EQ(engine.active_scene_name(), "Game");
  }
}

TEST_F(FadeManagerTest, TheStageNumberIsReadAfterTheLoad) {
  // A clear of stage 5 advances the number while the next "Game" is on its way.
  start_in("Game", 5);
  fader->LoadScene("Game", 1.0f);
  frames(10, kFrame);
  // Changed ten frames into the fade-out. Had the number been read at the request, stage 5 would
  // have kept the gate at 0.
  holder->stageno = 6;
  while (fader->transitioning()) frame(kFrame);
  EXPECT_EQ(gate_count(), 1);
  EXPECT_TRUE(logged("stagenum ==== 6"));
}

TEST_F(FadeManagerTest, TheFourthEligibleLoadShowsAnAdvertAndStaysDarkUntilItsResult) {
  start_in("Game", 6);
  // Three refused calls bring the gate to 3, so the transition after them is the one that passes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(transition("Game"), kTransitionFrames);
  EXPECT_EQ(engine.log().count("インタースティシャル動画在庫なし"), 3);

  // Watch the overlay between the load and the result (which arrives through the main-thread
  // queue, later in the same frame).
  bool waited_dark = false;
  // The hook looks inside the loading frame, since by the time frame() returns the result has
  // already arrived.
  const int hook = engine.add_frame_hook(eng::FramePhase::kLateUpdate, [&] {
    if (logged("インタースティシャル動画再生します") && !logged("INTERSTITIAL_RESULT")) {
      waited_dark = fader->isFading && fader->fadeAlpha > 0.98f && fader->transitioning();
    }
  });
  const int frames_taken = transition("Game");
  // Removed before the test ends, because the hook refers to the local waited_dark.
  engine.remove_frame_hook(hook);
  EXPECT_TRUE(waited_dark);
  EXPECT_EQ(gate_count(), 0);
  EXPECT_TRUE(logged("INTERSTITIAL_RESULT === CLOSE"));
  EXPECT_TRUE(logged("Interstitial動画再生 Close。"));
  EXPECT_FALSE(fader->isInterstitial);
  EXPECT_EQ(frames_taken, kTransitionFrames);  // the result came in the loading frame
  // The fader must drop its handler once the result is in, or each advert would leave another one
  // behind to react to later results.
  EXPECT_EQ(game::VideoAds::Instance(engine).onInterstitialHandler.size(), 0u);
}

TEST_F(FadeManagerTest, AFailedAdvertFadesInWithoutTheAnalyticsCall) {
  start_in("Game", 8);
  // A started advert policy without an advert configuration cannot show the advert.
  game::GameAdManager::Instance(engine).isInit = true;
  // Puts the gate one call before passing, so a single transition reaches the advert.
  game::GameAdManager::pacing(engine).inst_count = 3;
  EXPECT_EQ(transition("Game"), kTransitionFrames);
  EXPECT_TRUE(logged("INTERSTITIAL_RESULT === FAILED"));
  EXPECT_TRUE(logged("Interstitial動画再生できません。"));
  EXPECT_FALSE(logged("Interstitial動画再生 Close。"));
  EXPECT_FALSE(fader->isInterstitial);
  EXPECT_FALSE(fader->isFading);
}

TEST_F(FadeManagerTest, TimeScaleZeroHoldsTheFade) {
  start_in("TitleScene", 1);
  fader->LoadScene("Game", 1.0f);
  frames(20, kFrame);
  engine.time().set_time_scale(0);
  frame(kFrame);
  // Read after one frame at scale 0; with the 99 that follow, the hold lasts 100 frames.
  const float alpha = fader->fadeAlpha;
  frames(99, kFrame);
  EXPECT_FLOAT_EQ(fader->fadeAlpha, alpha);
  EXPECT_EQ(engine.active_scene_name(), "TitleScene");
  engine.time().set_time_scale(1);
  int n = 20 + 100;
  while (fader->transitioning()) {
    frame(kFrame);
    ++n;
  }
  // The held frames add nothing to the fade: 20 frames before the hold and 111 after it make the
  // usual 131, plus the 100 held.
  EXPECT_EQ(n, kTransitionFrames + 100);
}

TEST_F(FadeManagerTest, ALoadRequestedDuringATransitionIsIgnored) {
  start_in("TitleScene", 1);
  fader->LoadScene("Game", 1.0f);
  frames(10, kFrame);
  fader->LoadScene("EndingScene", 1.0f);
  EXPECT_TRUE(
      logged("FadeManager: LoadScene(\"EndingScene\") ignored: a scene transition is running"));
  EXPECT_EQ(fader->OldScene, "TitleScene");
  while (fader->transitioning()) frame(kFrame);
  EXPECT_EQ(engine.active_scene_name(), "Game");
  // Afterwards the next request is taken.
  transition("EndingScene");
  EXPECT_EQ(engine.active_scene_name(), "EndingScene");
}

TEST_F(FadeManagerTest, WithoutAStageNumberHolderTheLoadFadesInWithoutAdvert) {
  start_in("Game", std::nullopt);
  // At 3 the next call would pass and reset the count, so finding 3 again below shows that the
  // gate was not asked.
  game::GameAdManager::pacing(engine).inst_count = 3;
  EXPECT_EQ(transition("Game"), kTransitionFrames);
  EXPECT_TRUE(logged("FadeManager: no StageManager after the load; fading in without an advert"));
  EXPECT_EQ(gate_count(), 3);
  EXPECT_FALSE(fader->isFading);
}

TEST_F(FadeManagerTest, ASceneThatDoesNotLoadFadesBackIn) {
  start_in("Game", 1);
  EXPECT_EQ(transition("Stage1"), kTransitionFrames);
  EXPECT_TRUE(logged("FadeManager: scene \"Stage1\" did not load; fading back in"));
  EXPECT_EQ(engine.active_scene_name(), "Game");
  EXPECT_FALSE(fader->isFading);
  // A failed load must not leave the fader busy, so the next request has to go through.
  transition("TitleScene");
  EXPECT_EQ(engine.active_scene_name(), "TitleScene");
}

TEST_F(FadeManagerTest, ReachableByNameWithTheSceneAndTheInterval) {
  start_in("TitleScene", 1);
  eng::CallResult result = eng::call(*fader, "LoadScene", {std::string("Game"), 1.0f});
  ASSERT_TRUE(result.done()) << result.error;
  EXPECT_TRUE(fader->transitioning());
  // A missing interval and a number in place of the scene name are both reported as wrong
  // arguments.
  EXPECT_EQ(eng::call(*fader, "LoadScene", {std::string("Game")}).status,
            eng::CallStatus::kWrongArguments);
  EXPECT_EQ(eng::call(*fader, "LoadScene", {1, 1.0f}).status, eng::CallStatus::kWrongArguments);
}

TEST_F(FadeManagerTest, AnImageFadeOutEndsWithOneCompletionEvent) {
  start_in("Game", 1);
  // Both starting alphas must give the same curve: the fade sets alpha itself and does not start
  // from the image's value.
  for (float start_alpha : {1.0f, 0.0f}) {
    auto& image = engine.create_object("Card").add_component<eng::Image>();
    image.color = {0.2f, 0.4f, 0.6f, start_alpha};
    int completions = 0;
    const int token = fader->CompleteFadeOutHandler.add([&] { ++completions; });
    fader->start_routine(fader->TransFadeOut(eng::Ref<eng::Image>(image), 1.0f));
    EXPECT_TRUE(fader->isFading);
    frames(32, kFrame);
    // 32 of 64 frames is half way, so alpha is 0.5, give or take one frame's step of 1/64.
    EXPECT_NEAR(image.color.a, 0.5f, 1.0f / 64);
    EXPECT_FLOAT_EQ(image.color.r, 0.2f);
    frames(kFadeOutFrames - 32, kFrame);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_FALSE(fader->isFading);
    // Extra frames to show that the event is not raised a second time.
    frames(10, kFrame);
    EXPECT_EQ(completions, 1);
    // The handler refers to this pass's counter, so it has to go before the next pass begins.
    fader->CompleteFadeOutHandler.remove(token);
  }
}

TEST_F(FadeManagerTest, AnImageDestroyedDuringItsFadeStillCompletes) {
  start_in("Game", 1);
  auto& image = engine.create_object("Card").add_component<eng::Image>();
  int completions = 0;
  fader->CompleteFadeOutHandler.add([&] { ++completions; });
  fader->FadeOutImage(eng::Ref<eng::Image>(image), 1.0f);
  frames(10, kFrame);
  engine.destroy(image.object());
  // A full fade length after the destruction, so completion is due even though the image is gone.
  frames(kFadeOutFrames, kFrame);
  EXPECT_EQ(completions, 1);
}

TEST_F(FadeManagerTest, TheDebugListShowsWhileNoFadeRuns) {
  start_in("TitleScene", 1);
  fader->DebugMode = true;
  frame(kFrame);
  eng::SceneObject* list = engine.find("__FadeManager/FadeManagerDebug");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->find("CurrentScene")->get_component<eng::Text>()->text,
            "Current Scene : TitleScene");
  EXPECT_EQ(list->find("Scene0")->get_component<eng::Text>()->text, "SampleScene");
  EXPECT_EQ(list->find("Box/Title")->get_component<eng::Text>()->text, "Fade Manager(Debug Mode)");
  EXPECT_FLOAT_EQ(list->find("Box")->rect().size_delta.y, 75.0f);
  fader->LoadScene("Game", 1.0f);
  frame(kFrame);
  // The list is hidden and not destroyed, so the same pointer is still good after the load.
  EXPECT_FALSE(list->active_self());
  while (fader->transitioning()) frame(kFrame);
  frame(kFrame);
  EXPECT_TRUE(list->active_self());
  list->find("LoadLevel0")->get_component<eng::Button>()->click();
  EXPECT_TRUE(fader->transitioning());
  EXPECT_EQ(fader->OldScene, "Game");
}

TEST_F(FadeManagerTest, MiniLoadSceneSlidesTheScreenInUnderAWhiteOverlay) {
  start_in("Game", 9);
  fader->MiniLoadScene("Game", 1.0f);
  frame(kFrame);
  const auto& fills = engine.service<eng::ScreenFill>().fills();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_FLOAT_EQ(fills[0].r, 1.0f);
  // With the frame above this makes 67, just past the load, when the new screen is still far below
  // its place.
  frames(kFadeOutFrames + 1, kFrame);
  // Looked up only after the load, because the scene builds a new "Screen" each time.
  eng::SceneObject* screen = engine.find("UI/Screen");
  ASSERT_NE(screen, nullptr);
  EXPECT_LT(eng::local_position(*screen).y, -900.0f);
  while (fader->transitioning()) frame(kFrame);
  EXPECT_NEAR(eng::local_position(*screen).y, 0.0f, 0.01f);
  // Stage 9 from "Game" would ask the gate under LoadScene; this path does not.
  EXPECT_EQ(gate_count(), 0);
  EXPECT_FLOAT_EQ(fader->fadeColor.r, 0.0f);  // the fader's own colour is untouched
}

TEST_F(FadeManagerTest, ASecondFaderGivesWay) {
  auto& second = engine.create_object("Other").add_component<game::FadeManager>();
  frame(kFrame);
  EXPECT_EQ(&game::FadeManager::Instance(engine), fader);
  // The whole object goes, not just the component, so the reference to the second fader must not
  // be used after the frame.
  EXPECT_EQ(engine.find("Other"), nullptr);
  (void)second;
}

}  // namespace
