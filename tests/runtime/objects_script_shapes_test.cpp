// The two object-script shapes on the shipped stage scene: the plain script's taps and restore
// gate, the stand-alone pick-up's delete list and hooks, and the lookups every rule uses, with
// one error line naming the script and the path for a missing object.
#include <gtest/gtest.h>

#include <optional>

#include "runtime/objects/object_script.h"
#include "tests/stages/area/area_scripts_fixture.h"

namespace shapestest {

using Lines = std::vector<std::string>;

// Opens the protected lookups to the tests and records each tap and restore in order, so one list
// shows both what ran and when.
class probe_plain : public game::PlainObjectScript {
  ENGINE_CLASS(probe_plain, game::PlainObjectScript)

 public:
  Lines heard;
  using ObjectScript::consume_carried;
  using ObjectScript::page;
  using ObjectScript::window;
  using ObjectScript::window_anywhere;

 protected:
  // The first entry names a child the tests do not create. Binding it must log an error and still
  // let the second entry bind.
  std::vector<Tap> taps() override {
    return {{"missing", [this] { heard.push_back("missing tapped"); }},
            {"", [this] { heard.push_back("tap at stage " + std::to_string(stage())); }}};
  }
  void restore(const std::string& stat) override { heard.push_back("restore [" + stat + "]"); }
};

// Records at each hook whether the item is still in the hidden pool, which shows on which side of
// the hand-over the hook runs.
class probe_pickup : public game::StandalonePickup {
  ENGINE_CLASS(probe_pickup, game::StandalonePickup)

 public:
  Lines heard;

 protected:
  std::string item_id() const override { return "item_car_key"; }
  void before_get() override { heard.push_back("before, in pool: " + in_pool()); }
  void after_get() override { heard.push_back("after, in pool: " + in_pool()); }

 private:
  // Looks the pool up at the moment of the call; a result kept from earlier could not tell the two
  // hooks apart.
  std::string in_pool() const {
    return engine().find("UI/Itembox/Hiddenbox/item_car_key", true) ? "yes" : "no";
  }
};

namespace {

class ObjectScriptShapesTest : public areatest::AreaScriptTest {
 protected:
  eng::SceneObject& on_page_a(const std::string& name) {
    return engine.create_object(name, find("UI/Screen/Content/A"));
  }
};

TEST_F(ObjectScriptShapesTest, APlainScriptBindsItsTapsAndRestoresOncePerState) {
  start(2);
  auto& object = on_page_a("probe");
  auto& script = object.add_component<probe_plain>();
  // Binding happens in the script's first frame, so the capture is emptied just before it and the
  // error found below comes from that step.
  engine.log().clear_capture();
  frame();
  EXPECT_TRUE(logged("probe_plain: no object probe/missing"));
  ASSERT_TRUE(click("UI/Screen/Content/A/probe"));
  EXPECT_EQ(script.heard, (Lines{"tap at stage 2"}));

  script.heard.clear();
  // An absent state is not the same as an empty one: `nullopt` restores nothing, while the empty
  // text is passed on as a state. The two restores arrive in the order of the `Init` calls.
  script.Init(std::nullopt);  // no state: nothing
  script.Init(std::string());
  script.Init(std::string("OPEN"));
  frames(2);
  EXPECT_EQ(script.heard, (Lines{"restore []", "restore [OPEN]"}));
}

TEST_F(ObjectScriptShapesTest, TheRestoreGateWaitsForTheWindowStackAndTheItemBar) {
  start(2);
  auto& script = on_page_a("probe").add_component<probe_plain>();
  frame();
  // Holds the item bar's half of the gate shut. The request must survive three frames without
  // running, then run in the first frame after the flag returns, without a second `Init`.
  items->isCompleteInit = false;
  script.Init(std::string("x"));
  frames(3);
  EXPECT_TRUE(script.heard.empty());
  items->isCompleteInit = true;
  frame();
  EXPECT_EQ(script.heard, (Lines{"restore [x]"}));
}

TEST_F(ObjectScriptShapesTest, AStandalonePickupTakesItsItemAndItsOwnObject) {
  start(1);
  auto& object = on_page_a("probe_key");
  auto& script = object.add_component<probe_pickup>();
  frame();
  // The first frame puts the script's own object in the delete list, which is why the object
  // disappears after the tap.
  ASSERT_EQ(script.DeleteObjects.size(), 1u);
  EXPECT_EQ(script.DeleteObjects[0].get(), &object);
  ASSERT_TRUE(click("UI/Screen/Content/A/probe_key"));
  EXPECT_EQ(script.heard, (Lines{"before, in pool: yes", "after, in pool: no"}));
  EXPECT_EQ(state("item_car_key"), "AVAILABLE");
  // The new selection is the icon in the item box, not the tapped object, which is gone a frame
  // later.
  EXPECT_EQ(items->ItemFocusObj.get(), carried("item_car_key"));
  frame();
  EXPECT_EQ(find("UI/Screen/Content/A/probe_key"), nullptr);
}

TEST_F(ObjectScriptShapesTest, LookupsFindParkedPagesAndShownWindowsAndNameWhatIsMissing) {
  start(2);
  auto& script = on_page_a("probe").add_component<probe_plain>();
  frame();
  using WinType = game::ObjectScript::WinType;
  // Page E is parked under Evacuation while B sits under Content. The same call must find both, so
  // rules need not know which section is on show.
  auto& parked = engine.create_object("e_thing", find("UI/Screen/Evacuation/E"));
  EXPECT_EQ(script.page(WinType::E, "e_thing"), &parked);
  EXPECT_EQ(script.page(WinType::B), find("UI/Screen/Content/B"));
  EXPECT_NE(script.window(WinType::B, "w_b_car_door/item_tablet"), nullptr);
  // Opening moves the window from its group to the shown stack, so its path changes.
  // `window_anywhere` must find it there too.
  open_window("B", "w_b_car_door");
  EXPECT_EQ(script.window_anywhere(WinType::B, "w_b_car_door", "item_tablet"),
            find(std::string(kShow) + "w_b_car_door/item_tablet"));

  engine.log().clear_capture();
  // A missing object gives null, so callers must check the result. The log line gives the script's
  // class and the path searched, with "page A" or "WinC" telling which kind of lookup failed.
  EXPECT_EQ(script.page(WinType::A, "none/here"), nullptr);
  EXPECT_EQ(script.window(WinType::C, "w_none"), nullptr);
  EXPECT_EQ(script.window_anywhere(WinType::B, "w_gone"), nullptr);
  EXPECT_TRUE(logged("probe_plain: no object page A/none/here"));
  EXPECT_TRUE(logged("probe_plain: no object WinC/w_none"));
  EXPECT_TRUE(logged("probe_plain: no object WinB/w_gone"));
}

// The item is chosen by its id: the axe goes, while the peg, which the set-up supplies, stays in
// its box.
TEST_F(ObjectScriptShapesTest, ConsumingTheCarriedItemUsesUpEveryIconOfIt) {
  start(2);
  auto& script = on_page_a("probe").add_component<probe_plain>();
  frame();
  carry("item_axe", false);
  script.consume_carried("item_axe");
  script.consume_carried("item_axe");  // none left: nothing
  EXPECT_EQ(carried("item_axe"), nullptr);
  EXPECT_NE(carried("item_peg"), nullptr) << "the other items stay";
}

}  // namespace
}  // namespace shapestest
