// Clicks come on the release over the object that took the press, never once the pointer has
// moved past the drag threshold; pointer-down triggers act on the press whatever follows.
#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::PointerEventKind;

// Counts the drags it takes, as a paging view does.
class DragCount : public eng::Component, public eng::PointerHandler {
  ENGINE_CLASS(DragCount, eng::Component)

 public:
  bool handles_pointer(PointerEventKind k) const override {
    return k == PointerEventKind::kBeginDrag || k == PointerEventKind::kDrag ||
           k == PointerEventKind::kEndDrag;
  }
  void on_pointer_event(PointerEventKind k, eng::PointerEventData&) override {
    if (k == PointerEventKind::kEndDrag) ++ended;
  }
  int ended = 0;
};

// A pointer gesture: press at `from`, move through `path` a frame each, release at the last
// point (or at `from` without moves).
struct Gesture {
  const char* name;
  eng::Vec2 from;
  std::vector<eng::Vec2> path;
};

// Left button at x 0..200, right button at x 300..500, both in a dragged view.
const Gesture kTap{"tap", {100, 100}, {}};
const Gesture kWobble{"moves within the threshold", {100, 100}, {{104, 103}, {106, 100}}};
const Gesture kSwipe{"drags past the threshold", {100, 100}, {{90, 100}, {60, 100}, {20, 100}}};
const Gesture kOntoOther{"released on the other button", {100, 100}, {{400, 100}}};
const Gesture kOffAndBack{"leaves and comes back", {100, 100}, {{100, 400}, {100, 100}}};

class PointerClick : public testsupport::EngineTest {
 protected:
  PointerClick() {
    eng::SceneObject& ui = uitest::canvas(engine, "UI");
    eng::SceneObject& view = uitest::box(ui, "View", {0, 0, 640, 600});
    view.add_component<eng::Image>();
    drags = &view.add_component<DragCount>();
    left = button(uitest::box(view, "Left", {0, 0, 200, 200}));
    button(uitest::box(view, "Right", {300, 0, 200, 200}));
  }
  eng::SceneObject* button(eng::SceneObject& object) {
    object.add_component<eng::Image>();
    std::string name = object.name();
    object.add_component<eng::Button>().on_click.add([this, name] { events.push_back(name); });
    return &object;
  }
  // Runs the gesture a frame a step; `at_press` gets the events of the press frame.
  void run(const Gesture& g, std::vector<std::string>* at_press = nullptr) {
    auto& input = engine.service<eng::PointerInput>();
    input.press(g.from);
    frame();
    if (at_press) *at_press = events;
    for (eng::Vec2 p : g.path) {
      input.move(p);
      frame();
    }
    input.release(g.path.empty() ? g.from : g.path.back());
    frame();
  }

  DragCount* drags;
  eng::SceneObject* left;
  std::vector<std::string> events;
};

TEST_F(PointerClick, OnlyAReleaseOverThePressedButtonWithoutADragClicks) {
  struct Case {
    Gesture gesture;
    std::vector<std::string> clicked;
    int drags;
  };
  for (const Case& c : {Case{kTap, {"Left"}, 0}, Case{kWobble, {"Left"}, 0}, Case{kSwipe, {}, 1},
                        Case{kOntoOther, {}, 1}, Case{kOffAndBack, {}, 1}}) {
    SCOPED_TRACE(c.gesture.name);
    events.clear();
    drags->ended = 0;
    std::vector<std::string> at_press;
    run(c.gesture, &at_press);
    EXPECT_TRUE(at_press.empty());  // nothing clicks on the press itself
    EXPECT_EQ(events, c.clicked);
    EXPECT_EQ(drags->ended, c.drags);
    const eng::PressReport& r = *engine.service<eng::PointerInput>().last_press();
    EXPECT_EQ(r.click_path, c.clicked.empty() ? "" : "UI/View/Left");
  }

  // Without the threshold in the way, a release over the other button still clicks neither.
  engine.service<eng::PointerInput>().drag_threshold = 1000;
  events.clear();
  run(kOntoOther);
  EXPECT_TRUE(events.empty());
  run(kWobble);
  EXPECT_EQ(events, (std::vector<std::string>{"Left"}));
}

TEST_F(PointerClick, APointerDownTriggerOnAButtonActsOnThePressWhateverFollows) {
  // As on the stage buttons: a trigger beside the button on the same object (it then takes the
  // drags as well, so the view sees none).
  left->add_component<eng::EventTrigger>().add(
      PointerEventKind::kPointerDown, [this](eng::PointerEventData&) { events.push_back("down"); });
  struct Case {
    Gesture gesture;
    std::vector<std::string> after_release;
  };
  for (const Case& c :
       {Case{kTap, {"down", "Left"}}, Case{kSwipe, {"down"}}, Case{kOntoOther, {"down"}}}) {
    SCOPED_TRACE(c.gesture.name);
    events.clear();
    std::vector<std::string> at_press;
    run(c.gesture, &at_press);
    EXPECT_EQ(at_press, (std::vector<std::string>{"down"}));
    EXPECT_EQ(events, c.after_release);
    EXPECT_EQ(drags->ended, 0);
  }
}

TEST_F(PointerClick, AButtonHiddenOrDestroyedByItsPressIsNotClicked) {
  struct Case {
    const char* name;
    std::function<void(eng::SceneObject&)> on_press;
  };
  for (const Case& c : {Case{"hidden", [](eng::SceneObject& o) { o.set_active(false); }},
                        Case{"destroyed", [](eng::SceneObject& o) { o.destroy(); }}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    eng::SceneObject* target = button(uitest::box(*engine.find("UI"), "Once", {0, 700, 100, 100}));
    auto on_press = c.on_press;
    target->add_component<eng::EventTrigger>().add(
        PointerEventKind::kPointerDown,
        [target, on_press](eng::PointerEventData&) { on_press(*target); });
    run({"", {50, 750}, {}});
    EXPECT_TRUE(events.empty());
    if (eng::SceneObject* left_over = engine.find("UI/Once", true)) engine.destroy(*left_over);
    frame();
  }
}

}  // namespace
