// The area pager and its paging component: sections through "Evacuation", rows and their
// callbacks, the arrows, the back step by mode with its veto, the "next" buttons, slides and
// flicks at a fixed frame time, the fade-swap move and the move buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/tween/screen_fill.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/scroll_rect.h"
#include "engine/ui/text.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "tests/runtime/areas_fixture.h"

namespace areastest {
namespace {

using Mode = game::ScreenController::CenterMoveMode;

// Answers the fade-swap move's message.
class MoveReceiver : public eng::Behaviour {
  ENGINE_CLASS(MoveReceiver, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<MoveReceiver>& c) {
    c.op("TranceMoveComplete", &MoveReceiver::TranceMoveComplete);
  }
  void TranceMoveComplete() { journal(engine()).add("TranceMoveComplete"); }
};

class PagerTest : public AreasTest {
 protected:
  void SetUp() override {
    open_scene();
    start_stage();
    take();
    engine.log().clear_capture();
  }
  Lines pages_in(const char* holder) const {
    Lines out;
    for (auto& child : find(std::string("UI/Screen/") + holder)->children())
      out.push_back(child->name());
    return out;
  }
  std::string caption() const { return component<eng::Text>("UI/map/Text")->text; }
  // The sound effects requested since the last call (each once, however often).
  Lines sounds() {
    auto& requests = game::SoundManager::Instance(engine).countDic;
    Lines out;
    for (auto& [name, count] : requests) out.push_back(name);
    requests.clear();
    return out;
  }
  void use_recorder() {
    auto* recorder = &engine.create_object("PagerRecorder").add_component<PagerRecorder>();
    pager->screenDelegate = eng::Ref<eng::Component>(recorder);
  }
  float content_x() const { return find("UI/Screen/Content")->rect().anchored_position.x; }
  bool active(const char* path) const { return find(path)->active_self(); }
};

TEST_F(PagerTest, SectionsSwapThroughEvacuationAndKeepTheirOrderUntilSorted) {
  EXPECT_EQ(pages_in("Content"), (Lines{"A", "B", "C", "D"}));
  EXPECT_EQ(pages_in("Evacuation"), (Lines{"E", "F", "G"}));
  pager->SwitchScreen(1, 0);
  EXPECT_EQ(pager->currentSection, 1);
  EXPECT_EQ(pages_in("Content"), Lines{"E"});
  EXPECT_EQ(pages_in("Evacuation"), (Lines{"F", "G", "A", "B", "C", "D"}));
  // Without a sort the pages come back in their order under "Evacuation".
  find("UI/Screen/Evacuation/D")->set_as_first_sibling();
  ASSERT_TRUE(pager->ExchangeScreen(0));
  EXPECT_EQ(pages_in("Content"), (Lines{"D", "A", "B", "C"}));
  engine.log().clear_capture();
  pager->SwitchScreen(0, 1);
  EXPECT_EQ(pages_in("Content"), (Lines{"A", "B", "C", "D"}));
  EXPECT_TRUE(logged("Sorting"));
  EXPECT_EQ(snap->CurrentIndex(), 1);
}

TEST_F(PagerTest, EveryPageChangeTellsTheStageRoot) {
  // The stage root's delegate: the window stack's area, the caption, the area's own set-up.
  EXPECT_EQ(upwin->currentScreen, "A");
  EXPECT_EQ(caption(), "车后方视角");
  struct Case {
    std::function<void()> move;
    const char* area;
    const char* caption;
    int section;
  };
  const Case cases[] = {
      {[this] { pager->MoveRow(2); }, "C", "正面", 0},
      {[this] { pager->MoveRow(3); }, "D", "厨房", 0},
      // The last page of a section: "Next" stays and announces it again.
      {[this] { pager->Next(); }, "D", "厨房", 0},
      {[this] { pager->SwitchScreen(1, 0); }, "E", "水池", 1},
      {[this] { pager->Next(); }, "E", "水池", 1},
      {[this] { pager->SwitchScreen(3, 0); }, "G", "帐篷内", 3},
  };
  for (const Case& c : cases) {
    engine.log().clear_capture();
    c.move();
    EXPECT_EQ(upwin->currentScreen, c.area);
    EXPECT_EQ(caption(), c.caption);
    EXPECT_EQ(pager->currentSection, c.section);
    const Lines shown_areas = take_with("OnShowScreen");
    ASSERT_FALSE(shown_areas.empty());
    EXPECT_EQ(shown_areas.back(), std::string("OnShowScreen ") + c.area);
    EXPECT_TRUE(logged(
        std::string("ScreenController/OnRelease: （通常）ページ切り替え完了。スクリーン名「") +
        c.area + "」"));
    frame();
  }
}

TEST_F(PagerTest, AReloadAnnouncesItsPagesAndCarriesTheHandlerOnce) {
  use_recorder();
  pager->ScrollSnapReload(0);
  // The handler from the stage start hears the set-up's jump and the two snaps; then the direct
  // calls of the preparation.
  EXPECT_EQ(take(), (Lines{"end 0", "complete 0", "end 1", "complete 1", "end 0", "complete 0",
                           "end 0", "complete 0"}));
  frame();
  engine.log().clear_capture();
  pager->Next();
  EXPECT_EQ(take(), (Lines{"begin 0", "end 1", "complete 1"}));
  EXPECT_EQ(engine.log().count("ページ切り替え完了"), 1);
}

TEST_F(PagerTest, TheArrowsSlideAndRestoreTheButtons) {
  // The scene binds the arrows to the pager.
  tap("UI/MoveArea/RightBtn");
  EXPECT_EQ(snap->CurrentIndex(), 1);
  EXPECT_EQ(pager->now_screen, 1);
  EXPECT_EQ(pager->prev_screen, 0);
  engine.advance(0.3);
  tap("UI/MoveArea/LeftBtn");
  EXPECT_EQ(snap->CurrentIndex(), 0);
  engine.advance(0.3);
  // The release hides the blocking overlay again and shows the arrows.
  sounds();
  find("UI/Bloker")->set_active(false);
  pager->Next();
  EXPECT_TRUE(active("UI/Bloker"));
  EXPECT_TRUE(active("UI/MoveArea/LeftBtn"));
  EXPECT_TRUE(active("UI/MoveArea/RightBtn"));
  EXPECT_FALSE(active("UI/DenyScreen"));
  EXPECT_EQ(sounds(), Lines{"serif_tap"});
}

TEST_F(PagerTest, ASlideIsLinearAndLastsItsTimeAtAFixedFrameTime) {
  pager->Next();
  auto* group = component<eng::CanvasGroup>("UI/Screen");
  EXPECT_TRUE(snap->isLerping());
  EXPECT_FALSE(group->blocks_raycasts);
  frames(6);
  EXPECT_NEAR(content_x(), -320.0f, 0.5f);
  // A press during the slide reaches nothing on the pages.
  take();
  tap("UI/Screen/Content/B/tree");
  EXPECT_EQ(take_with("tree."), Lines{});
  frames(4);
  EXPECT_TRUE(snap->isLerping());
  frame();
  // 0.2 s after its start (12 frames of 1/60 s) the slide is on its cell.
  EXPECT_FALSE(snap->isLerping());
  EXPECT_FLOAT_EQ(content_x(), -640.0f);
  EXPECT_TRUE(group->blocks_raycasts);
}

TEST_F(PagerTest, OnlyAFastFlickTurnsAPage) {
  struct Case {
    const char* what;
    float step;  // canvas units per frame, leftwards
    int moves;
    double time_scale;
    int page;
  };
  const Case cases[] = {
      {"fast flick", 20, 1, 1.0, 1},
      {"slow drag", 5, 4, 1.0, 0},
      {"frozen frame time", 20, 1, 0.0, 0},
  };
  for (const Case& c : cases) {
    engine.time().set_time_scale(c.time_scale);
    const eng::Vec2 start = eng::world_center(*find("UI/Screen")) + eng::Vec2{-100, 75};
    auto& pointer = engine.service<eng::PointerInput>();
    pointer.press(start);
    frame();
    for (int i = 1; i <= c.moves; ++i) {
      pointer.move(start - eng::Vec2{c.step * static_cast<float>(i), 0});
      frame();
    }
    pointer.release(start - eng::Vec2{c.step * static_cast<float>(c.moves), 0});
    frame();
    EXPECT_EQ(snap->CurrentIndex(), c.page) << c.what;
    engine.time().set_time_scale(1.0);
    engine.advance(0.3);
    pager->MoveRow(0);
  }
}

TEST_F(PagerTest, TheBackStepFollowsTheMoveMode) {
  struct Case {
    int section;
    Mode mode;
    int section_after;
    const char* page_after;
  };
  const Case cases[] = {
      {1, Mode::Back, 0, "C"},          // E → C
      {2, Mode::Back, 1, "E"},          // F → E
      {3, Mode::Back, 2, "F"},          // G → F
      {3, Mode::BackBackBack, 0, "C"},  // G → C
      {1, Mode::Forward, 2, "F"},       // E → F
      {0, Mode::Back, 0, "A"},          // below section 0: no move
  };
  for (const Case& c : cases) {
    pager->SwitchScreen(c.section, 0);
    pager->MoveMode = c.mode;
    sounds();
    pager->Back();
    EXPECT_EQ(pager->currentSection, c.section_after) << c.section;
    EXPECT_EQ(upwin->currentScreen, c.page_after) << c.section;
    // The button sound plays whether or not the view moved.
    EXPECT_EQ(sounds(), Lines{"serif_tap"}) << c.section;
  }
}

TEST_F(PagerTest, AnAreaCanVetoTheBackStep) {
  pager->SwitchScreen(1, 0);
  component<E>("UI/Screen/Content/E")->backAnswer = false;
  take();
  sounds();
  pager->Back();
  EXPECT_EQ(take_with("OnBackEvent"), Lines{"OnBackEvent E"});
  EXPECT_EQ(pager->currentSection, 1);
  EXPECT_EQ(sounds(), Lines{});
}

TEST_F(PagerTest, TheNextButtonsLeadIntoTheOtherSections) {
  // D → E → F → G, each page's "next" asked at click time; a refusal keeps the view.
  component<D>("UI/Screen/Content/D")->nextSection = 1;
  component<E>("UI/Screen/Evacuation/E")->nextSection = 2;
  component<F>("UI/Screen/Evacuation/F")->nextSection = 3;
  component<D>("UI/Screen/Content/D")->shouldMove = false;
  component<eng::Button>("UI/Screen/Content/D/next")->click();
  EXPECT_EQ(pager->currentSection, 0);
  component<D>("UI/Screen/Content/D")->shouldMove = true;
  for (const char* page : {"D", "E", "F"}) {
    component<eng::Button>(std::string("UI/Screen/Content/") + page + "/next")->click();
  }
  EXPECT_EQ(pager->currentSection, 3);
  EXPECT_EQ(upwin->currentScreen, "G");
}

TEST_F(PagerTest, TheMoveButtonsAreSavedAndRestored) {
  find("UI/MoveArea/BottomBtn")->set_active(false);
  pager->MoveBtnHide();
  EXPECT_FALSE(active("UI/MoveArea/LeftBtn"));
  EXPECT_FALSE(active("UI/MoveArea/RightBtn"));
  EXPECT_FALSE(pager->isMoveBtnEnable);
  pager->MoveBtnShow();
  EXPECT_TRUE(active("UI/MoveArea/LeftBtn"));
  EXPECT_TRUE(active("UI/MoveArea/RightBtn"));
  EXPECT_FALSE(active("UI/MoveArea/BottomBtn"));
  EXPECT_TRUE(pager->isMoveBtnEnable);
  // A hide then an init saves the hidden state: the next show leaves them hidden. The init drops
  // the arrows' run-time listeners and keeps those bound in the scene.
  auto* right = component<eng::Button>("UI/MoveArea/RightBtn");
  right->on_click.add([] {});
  pager->MoveBtnHide();
  pager->MoveBtnInit();
  EXPECT_TRUE(right->on_click.empty());
  EXPECT_EQ(right->persistent_listeners.size(), 1u);
  pager->MoveBtnShow();
  EXPECT_FALSE(active("UI/MoveArea/LeftBtn"));
  EXPECT_FALSE(active("UI/MoveArea/RightBtn"));
}

TEST_F(PagerTest, TheFadeSwapMoveFadesOutSwapsAndFadesIn) {
  pager->InitScreen();
  component<game::GameController>("Controller/GameController")->StageName = "STAGE9";
  engine.create_object("STAGE9").add_component<MoveReceiver>();
  const eng::Vec2 b_place = eng::local_position(*find("UI/Screen/Content/B"));
  take();
  pager->ScreenMove(1);
  EXPECT_TRUE(pager->isFading);
  EXPECT_FALSE(active("UI/MoveArea/RightBtn"));
  // The overlay's alpha rises to 1 and falls back to 0.
  std::vector<float> alphas;
  double elapsed = 0;
  while (pager->isFading && elapsed < 2.0) {
    frame();
    elapsed += eng::kDefaultFrameTime;
    for (const eng::Color& fill : engine.service<eng::ScreenFill>().fills())
      alphas.push_back(fill.a);
  }
  ASSERT_FALSE(alphas.empty());
  const auto peak = std::max_element(alphas.begin(), alphas.end());
  EXPECT_FLOAT_EQ(*peak, 1.0f);
  EXPECT_TRUE(std::is_sorted(alphas.begin(), peak));
  EXPECT_TRUE(std::is_sorted(peak, alphas.end(), std::greater<float>()));
  EXPECT_NEAR(alphas.back(), 0.0f, 0.06f);
  EXPECT_GT(elapsed, 0.6);
  EXPECT_LT(elapsed, 0.7);
  // The two pages have swapped places.
  EXPECT_EQ(eng::local_position(*find("UI/Screen/Content/A")), b_place);
  EXPECT_EQ(eng::local_position(*find("UI/Screen/Content/B")), pager->center_pos);
  EXPECT_EQ(pager->now_screen, 1);
  EXPECT_EQ(pager->prev_screen, 0);
  EXPECT_TRUE(active("UI/MoveArea/RightBtn"));
  EXPECT_EQ(take_with("TranceMoveComplete"), Lines{"TranceMoveComplete"});
  EXPECT_TRUE(pager->CompleteTransMoveHandler.empty());
}

TEST_F(PagerTest, AMissingPageEndsTheMoveWithAnErrorLog) {
  pager->MoveRow(2);
  pager->settings[2].obj = nullptr;
  sounds();
  pager->Back();
  EXPECT_TRUE(logged_error("ScreenController/Back: no area script for row 2 of section 0"));
  EXPECT_EQ(sounds(), Lines{});
  pager->ScreenMove(9);
  EXPECT_TRUE(logged_error("ScreenController/ScreenMove: no page for area 9"));
  EXPECT_FALSE(pager->isFading);
}

// A view built in code with `pages` pages of `width` (the paging component wakes as it is added).
class SnapEdgeTest : public testsupport::EngineTest {
 protected:
  game::ScrollSnap& make_view(const std::string& name, int pages, float width,
                              float lerp_ms = 200) {
    auto& view = engine.create_object(name);
    view.rect().size_delta = {640, 760};
    auto& content = engine.create_object("Content", &view);
    content.add_component<eng::GridLayoutGroup>().cell_size = {width, 760};
    for (int i = 0; i < pages; ++i) {
      engine.create_object("P" + std::to_string(i), &content).add_component<eng::LayoutElement>();
    }
    view.add_component<eng::ScrollRect>().content = content;
    view.add_component<eng::CanvasGroup>();
    auto& snap = view.add_component<game::ScrollSnap>();
    snap.lerpTimeMilliSeconds = lerp_ms;
    return snap;
  }
};

TEST_F(SnapEdgeTest, NoPagesOrNoCellWidthNeverDivideByZero) {
  game::ScrollSnap& empty = make_view("Empty", 0, 640);
  EXPECT_EQ(empty.CurrentIndex(), 0);
  empty.MoveToIndex(0);
  empty.SnapToNext();
  frame();
  EXPECT_EQ(empty.CurrentIndex(), 0);

  game::ScrollSnap& flat = make_view("Flat", 3, 0);
  EXPECT_EQ(flat.CalculateMaxIndex(), 2);
  flat.SnapToNext();
  frame();
  EXPECT_EQ(flat.CurrentIndex(), 1);
  EXPECT_FALSE(flat.isLerping());
}

TEST_F(SnapEdgeTest, ASlideOfNoTimeEndsAtOnceAndWrappingPagesMoveRound) {
  game::ScrollSnap& instant = make_view("Instant", 3, 640, 0);
  instant.SnapToNext();
  frame();
  EXPECT_FALSE(instant.isLerping());
  EXPECT_EQ(instant.CurrentIndex(), 1);

  game::ScrollSnap& round = make_view("Round", 4, 640);
  round.wrapAround = true;
  round.SnapToPrev();
  engine.advance(0.3);
  // From the first page the last one is moved to the front: the logical page is the last one.
  EXPECT_EQ(round.CurrentIndex(), 3);
  EXPECT_EQ(round.cellIndex(), 0);
  EXPECT_EQ(engine.find("Round/Content")->child(0)->name(), "P3");
  EXPECT_FLOAT_EQ(engine.find("Round/Content")->rect().anchored_position.x, 0.0f);
}

}  // namespace
}  // namespace areastest
