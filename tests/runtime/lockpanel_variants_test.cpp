// The panel variants: each one's press rule and drawing, the buttons it binds, the press-order
// counters, and the shared check and success timing.
#include <gtest/gtest.h>

#include "engine/input/pointer_input.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/rect_math.h"
#include "runtime/lockpanel/variants/input_box_car.h"
#include "runtime/lockpanel/variants/input_box_duralumin.h"
#include "runtime/lockpanel/variants/input_box_fish.h"
#include "runtime/lockpanel/variants/input_box_green_box.h"
#include "runtime/lockpanel/variants/input_box_hanginglantern.h"
#include "runtime/lockpanel/variants/input_box_keycase.h"
#include "runtime/lockpanel/variants/input_box_mangetsu.h"
#include "runtime/lockpanel/variants/input_box_penguin.h"
#include "runtime/lockpanel/variants/input_box_reheater.h"
#include "runtime/lockpanel/variants/input_box_sleeping_bag.h"
#include "runtime/lockpanel/variants/input_box_small_box.h"
#include "tests/runtime/lockpanel_fixture.h"

namespace locktest {
namespace {

using namespace game;

// The tests that wait for a success build their panel with this map; the tests that read values
// and drawing alone leave the conditions out.
ConditionMap no_conditions() {
  ConditionMap map;
  map.Add("none", "");
  return map;
}

// Adds a way to put a whole press cycle in one expectation: each line joins the value after a
// press and what the display shows, as in "1 116", so a value that advances without its drawing,
// or the reverse, fails.
class VariantTest : public LockPanelTest {
 protected:
  // Presses position k `n` times and records value and `draw` after each press.
  template <typename F>
  Lines cycle(const InputBox& panel, int k, int n, F draw) {
    Lines out;
    for (int i = 0; i < n; ++i) {
      press(k);
      // Positions count from 1 and `locknums()` from 0, so k = 2 reads index 1. `draw` runs after
      // the press, so it sees the new state.
      out.push_back(std::to_string(panel.locknums()[k - 1]) + " " + draw());
    }
    return out;
  }
  // Rounds to the nearest whole number, so float noise from rotations and world positions does not
  // break a text comparison. A difference below half a unit can go unseen.
  static std::string num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
};

TEST_F(VariantTest, CarLeversStepThroughMiddleUpMiddleDown) {
  auto& panel = build<InputBoxCar>({.positions = 9});
  // An odd x, set before any press, shows that drawing moves the lever in y alone; a drawing that
  // wrote both coordinates would fail the comparison after the cycle.
  disp(2).rect().anchored_position.x = 77;
  float x = eng::local_position(disp(2)).x;
  // Both middle stops read 0, yet the first leads down to 3 and the second back up to 1. The value
  // alone therefore does not tell what the next press gives.
  EXPECT_EQ(cycle(panel, 2, 4, [&] { return num(eng::local_position(disp(2)).y); }),
            (Lines{"1 116", "0 0", "3 -116", "0 0"}));
  EXPECT_FLOAT_EQ(eng::local_position(disp(2)).x, x);
  press(9);
  EXPECT_EQ(panel.locknums()[8], 1);
}

TEST_F(VariantTest, GreenBoxSlidersRunOutAndBack) {
  auto& panel = build<InputBoxGreenBox>({.positions = 5});
  // The values run 0, 1, 2, 3, 2, 1, 0. The slider stands at 2 with x = 120 both on the way out
  // and on the way back, so the next step depends on the direction as well as the value.
  EXPECT_EQ(cycle(panel, 1, 6, [&] { return num(eng::local_position(disp(1)).x); }),
            (Lines{"1 50", "2 120", "3 200", "2 120", "1 50", "0 -30"}));
  press(5);  // four sliders only
  EXPECT_EQ(panel.locknums()[4], 0);
}

TEST_F(VariantTest, KeycaseKeysMoveToWorldHeights) {
  auto& panel = build<InputBoxKeycase>({.positions = 4});
  // The height is read in world space, unlike the local positions of the levers and sliders. Three
  // presses close the cycle: 1, 2, 0.
  EXPECT_EQ(cycle(panel, 3, 3, [&] { return num(eng::world_position(disp(3)).y); }),
            (Lines{"1 100", "2 -100", "0 0"}));
  // A fourth position is built but has no key, so its press leaves the value at 0.
  press(4);
  EXPECT_EQ(panel.locknums()[3], 0);
}

TEST_F(VariantTest, FishDialsTurnByFortyFiveDegrees) {
  auto& panel = build<InputBoxFish>({.positions = 4});
  // The angle is -45 times the value, so 3 gives -135. The fourth press goes back to 0 and not on
  // to -180.
  EXPECT_EQ(cycle(panel, 1, 4, [&] { return num(disp(1).rect().rotation); }),
            (Lines{"1 -45", "2 -90", "3 -135", "0 0"}));
  press(4);
  EXPECT_EQ(panel.locknums()[3], 0);
}

TEST_F(VariantTest, HanginglanternLampsSwitchTheirAlpha) {
  auto& panel = build<InputBoxHanginglantern>({.positions = 6});
  auto& image = *disp(5).get_component<eng::Image>();
  // The alpha starts at 0.5, which is neither lamp state, so the first press must really write 1.
  // The red channel is compared afterwards to show that the rest of the colour is kept.
  image.color = {0.2f, 0.4f, 0.6f, 0.5f};
  EXPECT_EQ(cycle(panel, 5, 2, [&] { return num(image.color.a); }), (Lines{"1 1", "0 0"}));
  EXPECT_EQ(image.color.r, 0.2f);
  press(6);
  EXPECT_EQ(panel.locknums()[5], 0);
}

TEST_F(VariantTest, PenguinFiguresMirrorTheirFirstChild) {
  auto& panel = build<InputBoxPenguin>({.positions = 9});
  auto& face = *disp(9).find_child("face");
  // A height scale other than 1 shows that mirroring flips x and leaves y as it was.
  face.rect().scale.y = 2;
  EXPECT_EQ(cycle(panel, 9, 2, [&] { return num(face.rect().scale.x); }), (Lines{"1 -1", "0 1"}));
  EXPECT_EQ(face.rect().scale.y, 2);
}

TEST_F(VariantTest, SmallBoxStartsAtItsOwnEntryAndNeedsAPress) {
  std::vector<eng::SpritePtr> faces;
  for (int i = 0; i < 8; ++i) faces.push_back(sprite("tile" + std::to_string(i)));
  // The answer equals the entry the panel starts with, so the 200 frames before the first press
  // show that a matching entry does not succeed by itself.
  auto& panel = build<InputBoxSmallBox>(
      {.positions = 5, .answer = {0, 1, 1, 1}, .symbols = faces, .conditions = no_conditions()});
  events();
  EXPECT_EQ(values(panel, 5), (std::vector<int>{0, 1, 1, 1, 0}));
  step(200);
  EXPECT_EQ(successes(), 0);

  // The tile shows (k - 1) * 2 + value: position 3 with value 0 gives tile4 and with value 1 gives
  // tile5, so eight sprites serve four tiles. This panel draws through `override_sprite`, while
  // the other picture panels here set `sprite`.
  auto face = [&](int k) { return name_of(disp(k).get_component<eng::Image>()->override_sprite); };
  // Position 3 starts at 1, so this press spoils the entry and the next one restores it, which
  // gives the check a press to follow.
  press(3);
  EXPECT_EQ(face(3), "tile4");
  press(3);
  EXPECT_EQ(face(3), "tile5");
  step(64);
  EXPECT_EQ(successes(), 1);
  press(5);  // four tiles only
  EXPECT_EQ(panel.locknums()[4], 0);

  // Redrawing alone changes nothing and checks nothing.
  panel.OnClick(0, true);
  EXPECT_EQ(face(1), "tile0");
  EXPECT_FALSE(panel.success_pending());
}

TEST_F(VariantTest, DuraluminWrapsAtTheFirstListAndDrawsFromBoth) {
  auto& panel = build<InputBoxDuralumin>({.positions = 9}, /*panel_first=*/true);
  panel.Sprites1 = {sprite("a0"), sprite("a1"), sprite("a2")};
  panel.Sprites2 = {sprite("b0"), sprite("b1")};
  auto drawn = [&](int k) {
    // `k` is copied because the returned function runs after `drawn` has returned, when a
    // reference to its parameter would dangle.
    return [&, k] { return name_of(disp(k).get_component<eng::Image>()->sprite); };
  };
  EXPECT_EQ(cycle(panel, 1, 3, drawn(1)), (Lines{"1 a1", "2 a2", "0 a0"}));
  // The value wraps at the three entries of `Sprites1` even for a display that draws from
  // `Sprites2`. With two entries there, value 2 has no picture and draws none, but the press still
  // counts.
  EXPECT_EQ(cycle(panel, 2, 3, drawn(2)), (Lines{"1 b1", "2 none", "0 b0"}));
  press(9);  // eight positions only
  EXPECT_EQ(panel.locknums()[8], 0);
}

TEST_F(VariantTest, AVariantWithoutPicturesNeverDividesByZero) {
  // With empty sprite lists there is no length to wrap at, so the value keeps rising instead of
  // being taken modulo zero.
  auto& duralumin = build<InputBoxDuralumin>({.positions = 1});
  EXPECT_EQ(
      cycle(duralumin, 1, 3, [&] { return name_of(disp(1).get_component<eng::Image>()->sprite); }),
      (Lines{"1 none", "2 none", "3 none"}));
  window->destroy();
  step(1);
  auto& mangetsu = build<InputBoxMangetsu>({.positions = 3});
  EXPECT_EQ(cycle(mangetsu, 2, 2, [] { return std::string(); }), (Lines{"1 ", "2 "}));
}

TEST_F(VariantTest, MangetsuWheelsWrapAtTheMiddleList) {
  auto& panel = build<InputBoxMangetsu>(
      {.positions = 4, .answer = {3, 2, 4}, .conditions = no_conditions()}, /*panel_first=*/true);
  for (const char* side : {"L", "M", "R"}) {
    auto& list = side[0] == 'L'   ? panel.LeftSprites
                 : side[0] == 'M' ? panel.MidSprites
                                  : panel.RightSprites;
    for (int i = 0; i < 5; ++i) list.push_back(sprite(side + std::to_string(i)));
  }
  panel.LeftSprites.push_back(sprite("L5"));  // a longer list still wraps at the middle one
  auto drawn = [&](int k) {
    return [&, k] { return name_of(disp(k).get_component<eng::Image>()->sprite); };
  };
  // The middle list has five entries, so the fifth press returns to 0 and L5 is not reached.
  EXPECT_EQ(cycle(panel, 1, 6, drawn(1)), (Lines{"1 L1", "2 L2", "3 L3", "4 L4", "0 L0", "1 L1"}));
  EXPECT_EQ(cycle(panel, 3, 1, drawn(3)), (Lines{"1 R1"}));
  events();
  // These presses build on the earlier ones: wheel 1 stood at 1 after six and goes to 3, wheel 2
  // goes from 0 to 2, and wheel 3 goes from 1 to 4. That is the answer 3, 2, 4.
  presses({1, 1, 2, 2, 3, 3, 3});
  EXPECT_EQ(values(panel, 4), (std::vector<int>{3, 2, 4, 0}));
  press(4);  // three wheels only
  step(64);
  EXPECT_EQ(successes(), 1);
}

TEST_F(VariantTest, ReheaterNumbersPressesFromZero) {
  auto& panel = build<InputBoxReheater>(
      {.positions = 5, .answer = {0, 1, 2, 3}, .conditions = no_conditions()});
  events();
  // The presses are numbered 0, 1, 2. Position 4 gets 2 where the answer wants 3, so the attempt
  // fails there; the numbers stay on show while the count restarts.
  presses({1, 2, 4});
  EXPECT_EQ(values(panel, 4), (std::vector<int>{0, 1, 0, 2}));
  press(3);  // the count restarted: 0 is wrong here too
  EXPECT_EQ(values(panel, 4), (std::vector<int>{0, 1, 0, 2}));
  // Each press overwrites its position's old number, so the 2 left on position 4 does not disturb
  // the new attempt.
  presses({1, 2, 3, 4});
  EXPECT_EQ(values(panel, 4), (std::vector<int>{0, 1, 2, 3}));
  step(64);
  EXPECT_EQ(successes(), 1);
  press(5);  // four buttons only
  EXPECT_EQ(panel.locknums()[4], 0);
}

// Presses go to the buttons' `EventTrigger` as pointer-down events, because this panel does not
// answer the clicks that `press` makes.
class SleepingBagTest : public VariantTest {
 protected:
  void pointer_down(int k) {
    eng::PointerEventData data;
    input(k).get_component<eng::EventTrigger>()->on_pointer_event(
        eng::PointerEventKind::kPointerDown, data);
  }
  void downs(const std::vector<int>& positions) {
    for (int k : positions) pointer_down(k);
  }
};

TEST_F(SleepingBagTest, PressOrderFromOneAndAWrongPressStartsAgain) {
  auto& panel = build<InputBoxSleepingBag>(
      {.positions = 3, .answer = {2, 1, 3}, .conditions = no_conditions()});
  events();
  // Position 2 is rightly first, but position 3 gets 2 where the answer wants 3. The wrong press
  // clears the entry and counts as press 1 of a new attempt, hence 0, 0, 1.
  downs({2, 3});
  EXPECT_EQ(values(panel, 3), (std::vector<int>{0, 0, 1}));
  downs({2, 1, 3});  // the first of these is wrong and begins the attempt that succeeds
  EXPECT_EQ(values(panel, 3), (std::vector<int>{2, 1, 3}));
  step(64);
  EXPECT_EQ(successes(), 1);
}

TEST_F(SleepingBagTest, TheTentCodeAndButtonsThatAreNotBound) {
  // Each non-zero number is a place in the order: 9 first, then 3, 2 and 5. The positions with 0
  // have no place in it.
  auto& panel = build<InputBoxSleepingBag>(
      {.positions = 9, .answer = {0, 3, 2, 0, 4, 0, 0, 0, 1}, .conditions = no_conditions()});
  events();
  press(9);  // clicks reach nothing: presses come from pointer-down only
  EXPECT_EQ(panel.locknums()[8], 0);
  // The second press of 3 breaks the order 9, 3, 2, 5, so the correct presses around it add up to
  // nothing.
  downs({9, 3, 4, 3, 2, 5});
  step(200);
  EXPECT_EQ(successes(), 0);
  downs({9, 3, 2, 5});
  step(64);
  EXPECT_EQ(successes(), 1);
}

TEST_F(SleepingBagTest, APressFlashesItsDisplayForAFifthOfARealSecond) {
  build<InputBoxSleepingBag>({.positions = 2, .answer = {1}});
  // The display is hidden first, so only the press can account for its being active below.
  disp(1).set_active(false);
  engine.time().set_time_scale(0);  // the flash ends all the same
  auto& input = engine.service<eng::PointerInput>();
  // A real tap at the button's centre, so the way from the pointer service to the trigger is
  // covered too. The local `input` hides the fixture's function, hence `this->input(1)`.
  input.tap(eng::world_center(this->input(1)));
  step(1);
  EXPECT_TRUE(disp(1).active_self());
  EXPECT_EQ(window->get_component<InputBox>()->locknums()[0], 1);
  step(6);  // 0.11 s
  EXPECT_TRUE(disp(1).active_self());
  // With the frame right after the tap, 7 frames and then 14 have passed, which puts the two
  // checks on either side of 0.2 s.
  step(7);  // 0.22 s
  EXPECT_FALSE(disp(1).active_self());
}

}  // namespace
}  // namespace locktest
