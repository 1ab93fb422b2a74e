// Drags: the drag threshold, begin, per-frame deltas with the press position, and the end on
// release; drags go to the nearest drag handler above the press, not to the press handler.
#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/controls/button.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::PointerEventKind;

// Records the drags it takes, as a paging script does.
class DragProbe : public eng::Component, public eng::PointerHandler {
  ENGINE_CLASS(DragProbe, eng::Component)

 public:
  bool handles_pointer(PointerEventKind k) const override {
    return k == PointerEventKind::kBeginDrag || k == PointerEventKind::kDrag ||
           k == PointerEventKind::kEndDrag;
  }
  void on_pointer_event(PointerEventKind k, eng::PointerEventData& d) override {
    events.push_back(std::string(eng::to_string(k)) + " " + std::to_string(int(d.delta.x)) + " " +
                     std::to_string(int(d.position.x - d.press_position.x)));
  }
  std::vector<std::string> events;
};

class Drag : public testsupport::EngineTest {
 protected:
  Drag() {
    eng::SceneObject& ui = uitest::canvas(engine, "UI");
    eng::SceneObject& view = uitest::box(ui, "View", {0, 0, 640, 600});
    probe = &view.add_component<DragProbe>();
    eng::SceneObject& page = uitest::box(view, "Page", {0, 0, 640, 600});
    page.add_component<eng::Image>();
    page.add_component<eng::Button>().on_click.add([this] { ++clicks; });
  }
  DragProbe* probe;
  int clicks = 0;
};

TEST_F(Drag, BeginsPastTheThresholdAndEndsOnRelease) {
  auto& input = engine.service<eng::PointerInput>();
  input.press({300, 300});
  frame();
  input.move({295, 300});  // within the threshold
  frame();
  EXPECT_TRUE(probe->events.empty());
  input.move({280, 300});
  frame();
  input.move({250, 300});
  frame();
  input.move({250, 300});  // no movement: no drag event
  frame();
  input.release({240, 300});
  frame();
  EXPECT_EQ(probe->events,
            (std::vector<std::string>{"begin-drag -15 -20", "drag -15 -20", "drag -30 -50",
                                      "drag -10 -60", "end-drag 0 -60"}));
  EXPECT_FALSE(input.dragging());
  EXPECT_EQ(clicks, 0);  // the drag took the page's click away
}

TEST_F(Drag, AReleaseWithoutMovementEndsNoDrag) {
  auto& input = engine.service<eng::PointerInput>();
  input.press({300, 300});
  input.release({300, 300});
  frame();
  EXPECT_TRUE(probe->events.empty());
  EXPECT_FALSE(input.pressed());
}

}  // namespace
