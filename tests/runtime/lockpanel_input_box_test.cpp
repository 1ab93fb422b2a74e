// The code-lock panel: set-up messages, cycling through the loaded symbols, the precondition
// check by name, the button sounds and the success timer.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/reflect/dispatch.h"
#include "tests/runtime/lockpanel_fixture.h"

namespace locktest {
namespace {

using game::ConditionMap;
using game::InputBox;

// Adds the entries in the order given, which matters because the cases below depend on which key
// comes first.
ConditionMap conditions(std::vector<std::pair<std::string, std::string>> entries) {
  ConditionMap map;
  for (auto& [key, state] : entries) map.Add(key, state);
  return map;
}

class InputBoxTest : public LockPanelTest {};

// A lock script whose answers to the panel's messages fail.
class ThrowingLock : public eng::Behaviour {
  // It answers the two panel messages but registers no getConditions, so it never supplies a
  // verdict on the preconditions.
  ENGINE_CLASS(ThrowingLock, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<ThrowingLock>& c) {
    c.op("_Inputbox_setup_complete", &ThrowingLock::_Inputbox_setup_complete)
        .op("_Inputbox_success", &ThrowingLock::_Inputbox_success);
  }
  void _Inputbox_setup_complete() { throw std::runtime_error("no symbols"); }
  void _Inputbox_success() { throw std::runtime_error("no door"); }
};

TEST_F(InputBoxTest, FailuresOfThePanelMessagesAreLogged) {
  engine.begin_build();
  window = &uitest::box(*canvas, "w_lock", {0, 0, 640, 1136});
  // Built hidden, the window wakes at set_active(true) below, and that is when the set-up message
  // is sent and fails.
  window->set_active(false);
  window->add_component<ThrowingLock>();
  window->add_component<InputBox>();
  engine.end_build();
  window->set_active(true);
  EXPECT_TRUE(logged("InputBox: _Inputbox_setup_complete on \"w_lock\" failed: failed no symbols"));
  // Removes the first window completely before build makes another one with the same name.
  window->destroy();
  frame();

  auto& panel = build<InputBox>(
      {.positions = 1, .symbols = {sprite("one")}, .conditions = conditions({{"none", ""}})});
  // Added once the panel's set-up is over, so the only message it fails on is the success one.
  window->add_component<ThrowingLock>();
  press(1);
  ASSERT_TRUE(panel.success_pending());
  // 64 frames of 1/64 s add up to exactly the one second of the success timer.
  step(64);
  EXPECT_EQ(successes(), 1);  // the lock script after the failing one still hears it
  EXPECT_TRUE(logged("InputBox: _Inputbox_success on \"w_lock\" failed: failed no door"));
}

TEST_F(InputBoxTest, SetUpReachesTheLockScriptBeforeItWakes) {
  // With the panel ahead of the lock script in component order, the panel wakes first and its
  // message reaches a script whose awake has not run. A lock script must therefore not rely on its
  // own awake in the set-up handler.
  auto& panel = build<InputBox>({.positions = 5, .answer = {2, 0, 1, 1, 2}}, /*panel_first=*/true);
  EXPECT_EQ(events(), (Lines{"setup_complete before awake", "lock awake"}));
  // There are nine answer slots whatever the number of buttons; the four that the script does not
  // fill stay 0.
  EXPECT_EQ(panel.answers, (std::vector<int>{2, 0, 1, 1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(panel.AddressSprites.size(), 10u);
  EXPECT_EQ(values(panel), (std::vector<int>(9, 0)));
}

TEST_F(InputBoxTest, AHiddenWindowSetsUpWhenFirstShown) {
  engine.begin_build();
  window = &uitest::box(*canvas, "w_lock", {0, 0, 640, 1136});
  window->set_active(false);
  window->add_component<LockProbe>();
  window->add_component<InputBox>();
  engine.end_build();
  // Nothing wakes in a hidden window, so no set-up message has been sent yet.
  EXPECT_EQ(events(), Lines{});
  // A press reached by name before the set-up fails without touching anything.
  EXPECT_EQ(eng::call(*window->get_component<InputBox>(), "LockNo1").status,
            eng::CallStatus::kFailed);
  window->set_active(true);
  // Here the lock script comes before the panel, so it is already awake when the message arrives.
  EXPECT_EQ(events(), (Lines{"lock awake", "setup_complete"}));
}

TEST_F(InputBoxTest, PositionsWrapAtTheNumberOfLoadedSymbols) {
  auto& panel = build<InputBox>(
      {.positions = 3, .symbols = {sprite("blue"), sprite("red"), sprite("yellow")}});
  Lines shown;
  for (int i = 0; i < 4; ++i) {
    press(1);
    shown.push_back(std::to_string(panel.locknums()[0]) + " " +
                    name_of(disp(1).get_component<eng::Image>()->sprite));
  }
  // The position moves before the symbol is drawn, so the first press shows slot 1, not slot 0.
  // With three symbols the third press wraps from 2 to 0.
  EXPECT_EQ(shown, (Lines{"1 red", "2 yellow", "0 blue", "1 red"}));

  // A symbol that arrives later widens the cycle at the next press; one symbol never moves.
  panel.AddressSprites[3] = sprite("green");
  // The position stood at 1; with four symbols three presses go 2, 3, 0.
  presses({1, 1, 1});
  EXPECT_EQ(panel.locknums()[0], 0);
  panel.AddressSprites = {sprite("only"), nullptr, nullptr, nullptr, nullptr,
                          nullptr,        nullptr, nullptr, nullptr, nullptr};
  // With one symbol every step wraps straight back to 0.
  presses({2, 2});
  EXPECT_EQ(panel.locknums()[1], 0);
}

TEST_F(InputBoxTest, BeforeAnySymbolArrivesPressesShowNothing) {
  auto& panel = build<InputBox>({.positions = 2});
  // A sprite put there beforehand shows that a press writes the display even without symbols: the
  // empty slot 0 replaces it.
  disp(1).get_component<eng::Image>()->sprite = sprite("placeholder");
  presses({1, 1});
  EXPECT_EQ(panel.locknums()[0], 0);
  EXPECT_EQ(disp(1).get_component<eng::Image>()->sprite, nullptr);
}

TEST_F(InputBoxTest, MatchingEntrySucceedsOneSecondLater) {
  auto& panel = build<InputBox>({.positions = 5,
                                 .answer = {2, 0, 1, 1, 2},
                                 .symbols = {sprite("blue"), sprite("red"), sprite("yellow")},
                                 .conditions = conditions({{"none", ""}})});
  // Drops the set-up entries, so that successes() below counts only what the presses cause.
  events();
  // This gives 2, 0, 1, 1, 1 against the answer 2, 0, 1, 1, 2. Only position 5 is one short, so
  // the next press completes the entry.
  presses({1, 1, 3, 4, 5});
  EXPECT_FALSE(panel.success_pending());
  press(5);
  EXPECT_TRUE(panel.success_pending());
  // 63 frames are 63/64 s, the last frame before the timer is due.
  step(63);
  EXPECT_EQ(successes(), 0);
  step(1);
  EXPECT_EQ(successes(), 1);
  EXPECT_FALSE(panel.success_pending());
  // The timer fires once for a matching entry; it does not repeat while the entry stays right.
  step(200);
  EXPECT_EQ(successes(), 0);
  EXPECT_TRUE(logged("2, 0, 1, 1, 2, 0, 0, 0, 0"));
  EXPECT_TRUE(logged("input5 == 2"));
  // The entry is logged with all nine positions, but no comparison is logged for input9, which
  // this window of five lacks.
  EXPECT_FALSE(logged("input9 == "));
}

TEST_F(InputBoxTest, SuccessTimerCountsScaledTimeWhileShown) {
  auto& panel = build<InputBox>(
      {.positions = 1, .symbols = {sprite("one")}, .conditions = conditions({{"none", ""}})});
  events();
  press(1);  // one symbol: the position stays 0, which is the answer
  ASSERT_TRUE(panel.success_pending());
  // Half of the second passes here. Neither the 200 frames at time scale 0 nor the 200 frames
  // while hidden count, so 32 frames remain: 31 are too few and one more completes them.
  step(32);
  engine.time().set_time_scale(0);
  step(200);
  EXPECT_EQ(successes(), 0);
  engine.time().set_time_scale(1);
  window->set_active(false);
  step(200);
  EXPECT_EQ(successes(), 0);
  window->set_active(true);
  step(31);
  EXPECT_EQ(successes(), 0);
  step(1);
  EXPECT_EQ(successes(), 1);
}

TEST_F(InputBoxTest, APressDuringTheWaitRestartsOrCancelsIt) {
  auto& panel = build<InputBox>({.positions = 2,
                                 .answer = {1, 0},
                                 .symbols = {sprite("a"), sprite("b")},
                                 .conditions = conditions({{"none", ""}})});
  events();
  press(1);
  step(32);
  // With two symbols this press takes position 1 from 1 back to 0. The entry no longer matches, so
  // the pending success is dropped.
  press(1);  // changes the value: no success at all
  step(200);
  EXPECT_EQ(successes(), 0);

  press(1);  // matches again
  step(32);
  panel.AddressSprites[1] = nullptr;  // now one symbol: a press of position 2 keeps it at 0
  // The entry still matches after this press, so the wait starts again from zero: 63 more frames
  // are not enough, although 95 have passed since the first match.
  press(2);
  step(63);
  EXPECT_EQ(successes(), 0);
  step(1);
  EXPECT_EQ(successes(), 1);
}

TEST_F(InputBoxTest, PreconditionsAreReadFromTheSavedStates) {
  struct Case {
    const char* name;
    ConditionMap map;
    bool before;  // the flag before the check
    bool after;
  };
  std::vector<Case> cases = {
      {"none first holds whatever follows", conditions({{"none", ""}, {"item_memo", "USED"}}),
       false, true},
      {"met", conditions({{"item_memo", "AVAILABLE"}, {"item_key", ""}}), false, true},
      {"first fails although the second holds",
       conditions({{"item_key", "USED"}, {"item_memo", "AVAILABLE"}}), true, false},
      {"a later one fails", conditions({{"item_memo", "AVAILABLE"}, {"item_key", "USED"}}), true,
       false},
      {"empty map keeps true", ConditionMap{}, true, true},
      {"empty map keeps false", ConditionMap{}, false, false},
  };
  // item_memo gets a saved state while item_key keeps none, which is why an expected empty state
  // holds for item_key and USED does not.
  query->UpdObjectData("item_memo", "AVAILABLE");
  auto& panel = build<InputBox>({.positions = 1});
  for (auto& c : cases) {
    // In the cases with entries the flag starts as the opposite of the expected verdict, so a
    // check that wrote nothing would fail. The two empty maps must leave it as it was.
    panel.isClearconditions = c.before;
    panel.getConditions(&c.map);
    EXPECT_EQ(panel.isClearconditions, c.after) << c.name;
  }
  // The last case left the flag false, and a null map must not turn it true.
  panel.getConditions(nullptr);
  EXPECT_FALSE(panel.isClearconditions);
  EXPECT_TRUE(logged("クリア条件を満たしていません === item_key === "));
}

TEST_F(InputBoxTest, ARightEntryBeforeThePreconditionHoldsMustBeMadeAgain) {
  auto& panel = build<InputBox>({.positions = 2,
                                 .answer = {1, 0},
                                 .symbols = {sprite("a"), sprite("b")},
                                 .conditions = conditions({{"item_memo", "USED"}})});
  events();
  // The entry 1, 0 is right, but item_memo is not yet USED, so the failing key is logged and no
  // timer starts.
  press(1);
  step(200);
  EXPECT_EQ(successes(), 0);
  EXPECT_TRUE(logged("クリア条件を満たしていません === item_memo === "));

  query->UpdObjectData("item_memo", "USED");
  // Saving the state starts nothing by itself, because the precondition is checked on a press.
  step(200);
  EXPECT_EQ(successes(), 0);
  presses({1, 1});  // a full cycle brings the right entry back
  EXPECT_TRUE(panel.isClearconditions);
  // Position 1 went 1, 0, 1, and the second of those presses found both the entry and the
  // precondition right.
  step(64);
  EXPECT_EQ(successes(), 1);
}

TEST_F(InputBoxTest, KeyCheckAsksTheFirstOtherScriptThatAnswers) {
  build<InputBox>(
      {.positions = 1, .conditions = conditions({{"none", ""}}), .failing_first = true});
  events();
  press(1);
  // The scripts are asked in component order. The failure of the first does not end the search,
  // and the second one's "none" entry sets the flag.
  EXPECT_EQ(events(), (Lines{"failing getConditions", "getConditions"}));
  EXPECT_TRUE(window->get_component<InputBox>()->isClearconditions);
}

TEST_F(InputBoxTest, WithoutALockScriptTheVerdictStays) {
  engine.begin_build();
  window = &uitest::box(*canvas, "w_lock", {0, 0, 640, 1136});
  // The button has no matching display, and a press must work without one.
  uitest::box(*window, "input1", {0, 0, 50, 50}).add_component<eng::Button>();
  auto& panel = window->add_component<InputBox>();
  engine.end_build();
  // No script here can supply conditions, so the flag set by hand decides. With answers and
  // positions all at 0 the entry matches and the timer starts.
  panel.isClearconditions = true;
  press(1);
  EXPECT_TRUE(panel.isClearconditions);
  EXPECT_TRUE(panel.success_pending());
}

TEST_F(InputBoxTest, EachPressPlaysTheSoundOfItsKind) {
  auto& panel = build<InputBox>({.positions = 1});
  // Kinds 1 and 2 share one effect, and values without a sound, here 4 and -1, must stay silent.
  std::vector<std::pair<int, Lines>> table = {
      {0, {"hako_open2"}}, {1, {"pura_btn"}}, {2, {"pura_btn"}},
      {3, {"keyboard1"}},  {4, {}},           {-1, {}}};
  sounds();
  for (auto& [kind, expected] : table) {
    panel.se_type = static_cast<InputBox::SE_TYPE>(kind);
    press(1);
    EXPECT_EQ(sounds(), expected) << "kind " << kind;
  }
}

TEST_F(InputBoxTest, TheLockScriptSetsTheSoundKind) {
  // The kind is set in the script's answer to the set-up message, so it is in place before the
  // first press.
  auto& panel = build<InputBox>({.positions = 1, .se_type = 1});
  EXPECT_EQ(panel.se_type, InputBox::SE_TYPE::PANEL);
}

TEST_F(InputBoxTest, OnlyDirectChildrenArePositions) {
  engine.begin_build();
  window = &uitest::box(*canvas, "w_lock", {0, 0, 640, 1136});
  // The numbers have gaps on purpose of the check: each button acts on the position in its name,
  // not on its place among the children.
  for (int k : {2, 4})
    uitest::box(*window, "input" + std::to_string(k), {0, 0, 50, 50}).add_component<eng::Button>();
  uitest::box(*window, "input_disp4", {0, 0, 50, 50}).add_component<eng::Image>();
  eng::SceneObject& nested = uitest::box(input(2), "input1", {0, 0, 50, 50});
  nested.add_component<eng::Button>();
  auto& panel = window->add_component<InputBox>();
  engine.end_build();
  panel.AddressSprites[0] = sprite("a");
  panel.AddressSprites[1] = sprite("b");
  panel.AddressSprites[2] = sprite("c");
  // Position 4 moves to 1 and position 2 to 2, the latter without a display to draw on.
  presses({4, 2, 2});
  // This button is named input1 but sits below input2, so its click reaches no position and
  // position 1 stays 0.
  nested.get_component<eng::Button>()->click();
  EXPECT_EQ(values(panel, 5), (std::vector<int>{0, 2, 0, 1, 0}));
  EXPECT_EQ(name_of(disp(4).get_component<eng::Image>()->sprite), "b");
}

}  // namespace
}  // namespace locktest
