// Pointer presses: the hit test's order across canvases and siblings, the way of events up to
// the nearest handler, blockers, non-interactable buttons, canvas groups that let presses
// through, and presses that destroy what they press.
#include <gtest/gtest.h>

#include "engine/input/hit_test.h"
#include "engine/input/pointer_input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/text.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::PointerEventKind;

// Takes pointer-down only.
class DownOnly : public eng::Component, public eng::PointerHandler {
  ENGINE_CLASS(DownOnly, eng::Component)

 public:
  // Saying no to the other kinds matters as much as the yes: a search for a click handler passes
  // over this component and goes on to the parent.
  bool handles_pointer(PointerEventKind k) const override {
    return k == PointerEventKind::kPointerDown;
  }
  void on_pointer_event(PointerEventKind, eng::PointerEventData&) override {}
};

// Each test builds its scene in the inherited engine, taps, and then checks the returned report,
// the lines gathered in events, or both.
class PointerPress : public testsupport::EngineTest {
 protected:
  // Records "<object>:<event>:<hit object>" for every trigger callback.
  eng::EventTrigger& recorder(eng::SceneObject& object,
                              PointerEventKind kind = PointerEventKind::kPointerDown) {
    auto& trigger = object.add_component<eng::EventTrigger>();
    std::string name = object.name();
    // Name and kind are locals of this call, so the callback keeps copies. It also keeps the
    // fixture pointer and must not run after the fixture is gone.
    trigger.add(kind, [this, name, kind](eng::PointerEventData& data) {
      events.push_back(name + ":" + eng::to_string(kind) + ":" +
                       (data.hit ? data.hit->name() : std::string("-")));
    });
    return trigger;
  }
  // Returns the button so that a caller can go on through object() and add an image. The button
  // alone gives the hit test nothing to hit.
  eng::Button& button(eng::SceneObject& object) {
    auto& b = object.add_component<eng::Button>();
    std::string name = object.name();
    b.on_click.add([this, name] { events.push_back(name + ":clicked"); });
    return b;
  }
  // The report comes back by reference, so a later tap may change what it holds. Tests that keep
  // one read it before they tap again.
  const eng::PressReport& tap(eng::Vec2 p) { return uitest::tap(engine, p); }
  static std::string name_of(const eng::Ref<eng::SceneObject>& o) { return o ? o->name() : "-"; }

  // Nothing clears this between the taps of one test, so a comparison covers the taps before it
  // too: a single "Btn:clicked" at the end also shows that the earlier taps clicked nothing.
  std::vector<std::string> events;
};

TEST_F(PointerPress, HigherCanvasOrderWinsThenLaterSiblingsThenChildren) {
  eng::SceneObject& low = uitest::canvas(engine, "Low", 5);
  eng::SceneObject& high = uitest::canvas(engine, "High", 1);
  // Both panels cover the same 200 x 200 area, so at (50, 50) the canvas order alone can decide.
  uitest::image(low, "LowPanel", {0, 0, 200, 200});
  uitest::image(high, "HighPanel", {0, 0, 200, 200});
  EXPECT_EQ(name_of(tap({50, 50}).hit), "LowPanel");  // order 5 is above order 1

  auto* a = low.get_component<eng::Canvas>();
  auto* b = high.get_component<eng::Canvas>();
  // High now holds order 5 and Low order 1, so the same point must give the other panel.
  a->swap_sorting(*b);
  EXPECT_EQ(name_of(tap({50, 50}).hit), "HighPanel");

  // On both axes First spans 300 to 400, FirstChild 350 to 450 (its rect is relative to First) and
  // Second 320 to 420. So 310 lies in First alone, 330 in First and Second, and 440 in FirstChild
  // alone, outside its parent's rect.
  eng::SceneObject& first = uitest::box(high, "First", {300, 300, 100, 100});
  first.add_component<eng::Image>();
  uitest::image(first, "FirstChild", {50, 50, 100, 100});
  uitest::image(high, "Second", {320, 320, 100, 100});
  EXPECT_EQ(name_of(tap({310, 310}).hit), "First");
  EXPECT_EQ(name_of(tap({330, 330}).hit), "Second");
  EXPECT_EQ(name_of(tap({440, 440}).hit), "FirstChild");
  // Second now comes before First among the children of High, which makes First the later sibling
  // at (330, 330).
  engine.find("High/Second")->set_as_first_sibling();
  EXPECT_EQ(name_of(tap({330, 330}).hit), "First");

  // Equal orders: tree order decides.
  a->swap_sorting(*b);
  // The swap gave Low its order 5 back. Copying it makes both canvases 5, and High wins because it
  // was created after Low.
  b->sorting_order = a->sorting_order;
  EXPECT_EQ(name_of(tap({50, 50}).hit), "HighPanel");
}

TEST_F(PointerPress, OnlyShownRaycastTargetsAreHit) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  uitest::image(ui, "Back", {0, 0, 100, 100});
  // This image and the next two lie over Back, and each is taken out in its own way: by the
  // raycast flag, by a disabled component, by an inactive object. Back is hit only if all three
  // are skipped.
  auto& off = uitest::image(ui, "NoRaycast", {0, 0, 100, 100});
  off.raycast_target = false;
  uitest::image(ui, "Disabled", {0, 0, 100, 100}).set_enabled(false);
  uitest::image(ui, "Hidden", {0, 0, 100, 100}).object().set_active(false);
  EXPECT_EQ(name_of(tap({10, 10}).hit), "Back");
  EXPECT_EQ(name_of(tap({150, 150}).hit), "-");
}

TEST_F(PointerPress, EventsGoUpToTheNearestHandlerAndEveryTriggerThereFires) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  eng::SceneObject& grand = uitest::box(ui, "Grand", {0, 0, 300, 300});
  eng::SceneObject& parent = uitest::box(grand, "Parent", {0, 0, 200, 200});
  uitest::image(parent, "Leaf", {0, 0, 100, 100});
  recorder(grand);
  recorder(parent);
  recorder(parent);  // a second trigger on the same object
  const eng::PressReport& r = tap({10, 10});
  // Two equal lines stand for the two triggers on Parent. Grand writes nothing because the search
  // stops at the first object that handles the event, while the hit reported is still Leaf.
  EXPECT_EQ(events,
            (std::vector<std::string>{"Parent:pointer-down:Leaf", "Parent:pointer-down:Leaf"}));
  EXPECT_EQ(name_of(r.down_handler), "Parent");
  EXPECT_EQ(name_of(r.click_handler), "Parent");  // a trigger takes every kind of event
}

TEST_F(PointerPress, AFullScreenBlockerSwallowsTapsUntilHidden) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  button(uitest::box(ui, "Play", {0, 0, 200, 100})).object().add_component<eng::Image>();
  // Added after Play, so it is the later sibling and lies on top. It has no handler, and the press
  // ends there instead of falling through to the button below.
  auto& blocker = uitest::full_screen(ui, "Blocker");
  blocker.color = {0, 0, 0, 0};  // invisible, still hit
  EXPECT_EQ(name_of(tap({50, 50}).hit), "Blocker");
  EXPECT_TRUE(events.empty());
  blocker.object().set_active(false);
  tap({50, 50});
  EXPECT_EQ(events, (std::vector<std::string>{"Play:clicked"}));
}

TEST_F(PointerPress, ANonInteractableButtonStillCatchesThePress) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  eng::SceneObject& area = uitest::box(ui, "Area", {0, 0, 400, 400});
  // A press that went on past the button would reach this recorder and leave an "Area" line.
  recorder(area);
  eng::SceneObject& btn = uitest::box(area, "Btn", {0, 0, 100, 100});
  btn.add_component<eng::Image>();
  auto& b = button(btn);
  b.interactable = false;
  const eng::PressReport& r = tap({10, 10});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(name_of(r.click_handler), "Btn");

  // The same through a canvas group that is not interactable.
  b.interactable = true;
  auto& group = area.add_component<eng::CanvasGroup>();
  // The button's own flag is on again, so here the group on its parent is the sole reason for the
  // silence.
  group.interactable = false;
  tap({10, 10});
  EXPECT_TRUE(events.empty());
  group.interactable = true;
  tap({10, 10});
  EXPECT_EQ(events, (std::vector<std::string>{"Btn:clicked"}));
}

TEST_F(PointerPress, GroupsThatDoNotBlockRaycastsLetPressesThrough) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  button(uitest::box(ui, "Under", {0, 0, 100, 100})).object().add_component<eng::Image>();
  eng::SceneObject& veil = uitest::box(ui, "Veil", {0, 0, 640, 1136});
  veil.add_component<eng::Image>();
  uitest::image(veil, "VeilChild", {0, 0, 50, 50});
  auto& group = veil.add_component<eng::CanvasGroup>();
  group.alpha = 0;
  EXPECT_EQ(name_of(tap({10, 10}).hit), "VeilChild");  // alpha alone lets nothing through
  // The flag sits on Veil but also covers VeilChild: both drop out and the press reaches Under.
  group.blocks_raycasts = false;
  EXPECT_EQ(name_of(tap({10, 10}).hit), "Under");
  EXPECT_EQ(events, (std::vector<std::string>{"Under:clicked"}));
  // Counting the whole list shows that Veil and VeilChild are missing from it entirely, not just
  // from the top place.
  ASSERT_EQ(eng::raycast_all(engine, {10, 10}).size(), 1u);
}

TEST_F(PointerPress, AnObjectDestroyedByThePressGetsNoClick) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  eng::SceneObject& pickup = uitest::box(ui, "Pickup", {0, 0, 100, 100});
  pickup.add_component<eng::Image>();
  auto& trigger = pickup.add_component<eng::EventTrigger>();
  // The object is destroyed from inside its own handler. After the tap the pickup reference must
  // not be used, so the checks below go through the report and through find.
  trigger.add(PointerEventKind::kPointerDown, [&](eng::PointerEventData&) { pickup.destroy(); });
  trigger.add(PointerEventKind::kPointerClick,
              [&](eng::PointerEventData&) { events.push_back("click"); });
  const eng::PressReport& r = tap({10, 10});
  EXPECT_EQ(name_of(r.down_handler), "-");  // gone by the end of the frame
  EXPECT_EQ(r.hit_path, "UI/Pickup");         // but the report still names it
  EXPECT_EQ(r.down_path, "UI/Pickup");
  EXPECT_FALSE(r.click_handler);
  EXPECT_EQ(r.click_path, "");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(engine.find("UI/Pickup"), nullptr);
}

TEST_F(PointerPress, AClickGoesOnlyWhereThePressWent) {
  // The press handler is the leaf; the click handler above it is another object: no click.
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  eng::SceneObject& btn = uitest::box(ui, "Btn", {0, 0, 200, 200});
  button(btn);
  eng::SceneObject& leaf = uitest::box(btn, "Leaf", {0, 0, 100, 100});
  leaf.add_component<eng::Image>();
  leaf.add_component<DownOnly>();
  // Leaf takes the press but refuses clicks, so the nearest click handler would be Btn. The two
  // differ, and the report names no click handler.
  EXPECT_FALSE(tap({10, 10}).click_handler);
  EXPECT_TRUE(events.empty());
  tap({150, 150});  // outside the leaf the button has no graphic to hit
  EXPECT_TRUE(events.empty());
  btn.add_component<eng::Image>();
  // With its own image Btn is hit directly at (150, 150), outside the 100 wide leaf. Press and
  // click now meet on the same object.
  tap({150, 150});
  EXPECT_EQ(events, (std::vector<std::string>{"Btn:clicked"}));
}

TEST_F(PointerPress, PressesWaitForTheInputPhaseAndAFailingHandlerIsContained) {
  eng::SceneObject& ui = uitest::canvas(engine, "UI");
  eng::SceneObject& area = uitest::box(ui, "Area", {0, 0, 100, 100});
  area.add_component<eng::Text>().text = "tap me";  // texts are raycast targets too
  auto& trigger = recorder(area);
  trigger.add(PointerEventKind::kPointerDown,
              [](eng::PointerEventData&) { throw std::runtime_error("boom"); });
  // Added after the throwing callback, so the second recorded line proves that the callbacks
  // behind a failing one still run.
  recorder(area);
  // The press is handed to the service directly so that the test can look before a frame has run:
  // events stays empty until frame().
  engine.service<eng::PointerInput>().tap({10, 10});
  EXPECT_TRUE(events.empty());
  frame();
  EXPECT_EQ(events.size(), 2u);
  EXPECT_TRUE(logged("boom"));
}

}  // namespace
