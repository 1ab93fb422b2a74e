// The stage scene's small windows: the header's buttons and the next-stage button calling the
// director by name, the tutorial panel's pages, and the tap-hint marker's fade cycle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_math.h"
#include "frontend/register_frontend.h"
#include "frontend/scenes/nextbtn.h"
#include "frontend/scenes/stage_manager.h"
#include "frontend/scenes/tutolial_maker_controller.h"
#include "frontend/scenes/tutotial.h"
#include "frontend/scenes/ui_header.h"
#include "frontend/sound/sound_manager.h"
#include "frontend/ui/my_fade.h"
#include "tests/frontend/fake_director.h"
#include "tests/support/engine_fixture.h"

namespace {

using fronttest::click;
using fronttest::FakeDirector;

using StageWindowsTest = testsupport::EngineTest;

// These tests click real buttons or move the clock and follow the effect through to the calls a
// FakeDirector records, the sound service's countDic, the log or a component's flags. Components
// are added first and given a frame before the first click, so they can hook up their buttons.
// Small windows are put together by hand, while the tutorial panel is created from a prefab
// because its fields refer to its children by path. Waits are set just short of or just beyond the
// durations under test.
TEST_F(StageWindowsTest, HeaderButtonsCallTheDirectorThenPlayTheButtonSound) {
  FakeDirector& director = FakeDirector::make(engine);
  eng::SceneObject& header = engine.create_object("UIHeader");
  auto& menu = engine.create_object("Menu", &header).add_component<eng::Button>();
  auto& hint = engine.create_object("Hint", &header).add_component<eng::Button>();
  header.add_component<game::UIHeader>();
  frame();
  game::SoundManager& sound = game::SoundManager::Instance(engine);
  click(menu);
  EXPECT_EQ(director.calls, (std::vector<std::string>{"MenuWindowShow"}));
  EXPECT_EQ(sound.countDic.count("serif_tap"), 1u);
  click(hint);
  EXPECT_EQ(director.calls, (std::vector<std::string>{"MenuWindowShow", "HintWindowShow"}));
}

// Only the Menu button exists here, so the header also has to cope with a missing Hint. The absent
// director costs the window, not the sound.
TEST_F(StageWindowsTest, HeaderWithoutADirectorLogsAndStillPlaysTheSound) {
  eng::SceneObject& header = engine.create_object("UIHeader");
  auto& menu = engine.create_object("Menu", &header).add_component<eng::Button>();
  header.add_component<game::UIHeader>();
  frame();
  click(menu);
  EXPECT_TRUE(logged("stage director not found: MenuWindowShow skipped"));
  EXPECT_EQ(game::SoundManager::Instance(engine).countDic.count("serif_tap"), 1u);
}

TEST_F(StageWindowsTest, StageNumberHolderIsOnePerRunAndStartsAtStageOne) {
  game::StageManager& made = game::StageManager::Instance(engine);
  EXPECT_EQ(made.stageno, 1);
  made.stageno = 7;
  // Held through a Ref because the duplicate is destroyed during the next frame; a plain reference
  // could not be asked whether it is alive. The first holder keeps its 7.
  eng::Ref<eng::SceneObject> second(engine.create_object("StageManager"));
  second->add_component<game::StageManager>();
  frame();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(game::StageManager::Instance(engine).stageno, 7);
}

// The first click switches the button off, so the second never reaches the director and no stage
// is skipped.
TEST_F(StageWindowsTest, NextButtonStartsTheNextStageOnce) {
  FakeDirector& director = FakeDirector::make(engine);
  eng::SceneObject& next = engine.create_object("NextBtn");
  auto& button = next.add_component<eng::Button>();
  next.add_component<game::Nextbtn>();
  frame();
  click(button);
  click(button);
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(director.calls, (std::vector<std::string>{"NextStage"}));
}

// The fields name the buttons by their path from the root, so renaming a child breaks its link.
// Both back buttons and the close button start disabled; a test that finds one enabled knows that
// the component, or the test itself, did it.
constexpr const char* kTutorialPrefab = R"({"root": {
  "name": "Tutorial",
  "components": [{"class": "Tutotial", "fields": {
    "bgFrame": "Tutorial/bgFrame", "nextbtn": "Tutorial/next", "prevbtn": "Tutorial/prev",
    "nextbtn2": "Tutorial/next2", "prevbtn2": "Tutorial/prev2", "closebtn": "Tutorial/close"}}],
  "children": [
    {"name": "bgFrame", "rect": {"position": [332, 0]}},
    {"name": "next", "components": [{"class": "Button"}]},
    {"name": "prev", "components": [{"class": "Button", "fields": {"interactable": false}}]},
    {"name": "next2", "components": [{"class": "Button"}]},
    {"name": "prev2", "components": [{"class": "Button", "fields": {"interactable": false}}]},
    {"name": "close", "components": [{"class": "Button", "fields": {"interactable": false}}]}
  ]}})";

class TutorialTest : public testsupport::EngineTest {
 protected:
  // Classes are registered before the prefab is instantiated, since it names its components by
  // class. The closing frame gives the panel its start before a test uses it.
  TutorialTest() {
    game::register_frontend_classes(engine.registry());
    auto& loader = engine.service<eng::SceneLoader>();
    loader.add_prefab("Tutorial", "Tutorial.prefab.json", kTutorialPrefab);
    eng::PrefabPtr prefab = loader.load_prefab("Tutorial");
    panel = loader.instantiate(*prefab);
    tutorial = panel->get_component<game::Tutotial>();
    frame();
  }
  // The pages share one wide frame, so its x position tells which page is showing.
  float page_x() const { return eng::local_position(*tutorial->bgFrame).x; }

  // A Ref, so that the close test can ask whether the panel still exists; `tutorial` is a plain
  // pointer and must not be used after that.
  eng::Ref<eng::SceneObject> panel;
  game::Tutotial* tutorial = nullptr;
};

// Opening on page two hides nextbtn2, the way to page three, but enables back and close. The round
// trip to page one and back shows that paging still works between the two pages.
TEST_F(TutorialTest, SecondTutorialOpensOnPageTwoWithNoWayToPageThree) {
  tutorial->patarn2Show();
  frame();
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage2X);
  EXPECT_FALSE(tutorial->nextbtn2->object().active_self());
  EXPECT_TRUE(tutorial->prevbtn->interactable);
  EXPECT_TRUE(tutorial->closebtn->interactable);

  click(*tutorial->prevbtn);
  EXPECT_FALSE(tutorial->nextbtn->interactable);  // locked during the 0.1 s slide
  click(*tutorial->nextbtn);                      // does nothing
  // 0.15 s covers the 0.1 s slide, after which the buttons are released again.
  engine.advance(0.15);
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage1X);
  EXPECT_TRUE(tutorial->nextbtn->interactable);
  click(*tutorial->nextbtn);
  engine.advance(0.15);
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage2X);
}

TEST_F(TutorialTest, ThirdTutorialOpensOnPageThreeAndPagesBack) {
  tutorial->patarn3Show();
  frame();
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage3X);
  EXPECT_TRUE(tutorial->prevbtn2->interactable);
  click(*tutorial->prevbtn2);
  // Half of the 0.1 s slide: a position strictly between the two pages proves that the frame moves
  // gradually instead of jumping. Page three has the smaller x.
  engine.advance(0.05);
  float halfway = page_x();
  EXPECT_GT(halfway, game::Tutotial::kPage3X);
  EXPECT_LT(halfway, game::Tutotial::kPage2X);
  engine.advance(0.1);
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage2X);
  EXPECT_TRUE(tutorial->prevbtn2->interactable);
}

TEST_F(TutorialTest, OnePageTutorialAndCloseButton) {
  // After this call the next button no longer turns the page, even with twice the slide time
  // allowed.
  tutorial->Nextbtnhide();
  click(*tutorial->nextbtn);
  engine.advance(0.2);
  EXPECT_FLOAT_EQ(page_x(), game::Tutotial::kPage1X);
  // Enabled by hand, since the prefab starts it disabled and no pattern call has opened it here.
  tutorial->closebtn->interactable = true;
  click(*tutorial->closebtn);
  // The panel is checked after a further frame, which gives its removal time to take effect.
  frame();
  EXPECT_FALSE(panel.alive());
  EXPECT_EQ(game::SoundManager::Instance(engine).countDic.count("keyboard1"), 1u);
}

TEST_F(StageWindowsTest, TapHintMarkerFadesInAfterThreeSecondsAndOutOnADrag) {
  eng::SceneObject& marker = engine.create_object("marker");
  marker.add_component<eng::Image>().color.a = 0;
  auto& controller = marker.add_component<game::TutolialMakerController>();
  // 2.9 s stay below the three-second wait, and the next 0.2 s cross it. The fader component
  // exists only while a fade runs, so its presence marks the start and its absence the end.
  engine.advance(2.9);
  EXPECT_EQ(marker.get_component<game::myFade>(), nullptr);
  engine.advance(0.2);
  EXPECT_TRUE(logged("タイムアウト"));
  ASSERT_NE(marker.get_component<game::myFade>(), nullptr);
  EXPECT_TRUE(marker.get_component<game::myFade>()->isFadeIn);
  frames(110);  // 100 frames of fade, then the fader is removed
  EXPECT_EQ(marker.get_component<game::myFade>(), nullptr);
  EXPECT_TRUE(controller.isFadeInEndflg);

  // Set directly in place of a real drag; with the fade-in finished, the next frame begins the
  // fade-out.
  controller.isDrag = true;
  frame();
  EXPECT_TRUE(logged("awwww"));
  ASSERT_NE(marker.get_component<game::myFade>(), nullptr);
  EXPECT_TRUE(marker.get_component<game::myFade>()->isFadeOut);
  frames(110);
  EXPECT_EQ(marker.get_component<game::myFade>(), nullptr);
  // All four flags must be back to false, otherwise the marker could not go through another cycle.
  EXPECT_FALSE(controller.istimeoutFlg || controller.isFadeInflg || controller.isFadeInEndflg ||
               controller.isFadeOutflg);
  // While dragging the clock is held, so no new cycle begins.
  engine.advance(4.0);
  EXPECT_EQ(marker.get_component<game::myFade>(), nullptr);
}

}  // namespace
