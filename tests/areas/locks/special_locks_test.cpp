// The tent's special locks: the duralumin case's power button, the sleeping bag's press order
// and the sleeping-bag case's two items.
#include <gtest/gtest.h>

#include "areas/locks/locks_g.h"
#include "areas/locks/sleepingbag_case.h"
#include "engine/reflect/dispatch.h"
#include "runtime/lockpanel/variants/input_box_duralumin.h"
#include "runtime/stage/controllers/item_controller.h"
#include "tests/areas/locks/locks_fixture.h"

namespace lockstest {
namespace {

// Adds what the duralumin script needs beyond the buttons and displays: the screen that blocks
// input and the power button. Tests call build(), then InitTask with a saved state, then click the
// power button or enter the code.
class DuraluminTest : public LocksTest {
 protected:
  void build(bool displays_have_images = true) {
    deny = make("DenyScreen", engine.find("UI"), false);
    // Bound under its name before the lock is built; the script's own field is set by hand further
    // down.
    engine.active_injector().bind("DenyScreen", eng::Ref<eng::SceneObject>(deny));
    build_lock("w_g_duralumin_inputbox", "InputBoxDuralumin", WinType::G, 8, "",
               displays_have_images);
    auto* dark = dynamic_cast<game::InputBoxDuralumin*>(panel);
    // Seven pictures give each position the values 0 to 6, the range the code and the full turn in
    // a later test depend on.
    dark->Sprites1 = dark->Sprites2 = std::vector<eng::SpritePtr>(7, itemstest::named_sprite("s"));
    power = make("PowerButton", window, false);
    power->add_component<eng::Button>();
    script = dynamic_cast<game::w_g_duralumin_inputbox*>(lock);
    // The power button hangs under the lock's window, which exists only after build_lock, so it is
    // handed to the script afterwards and one more frame is run with it in place.
    script->PowerButton = power;
    script->DenyScreen = deny;
    step(1);
  }
  // True only if all eight buttons are active; the first inactive one ends the search.
  bool buttons_shown() {
    for (int k = 1; k <= 8; ++k)
      if (!window->find_child("input" + std::to_string(k))->active_self()) return false;
    return true;
  }
  eng::SceneObject* deny = nullptr;
  eng::SceneObject* power = nullptr;
  game::w_g_duralumin_inputbox* script = nullptr;
};

TEST_F(DuraluminTest, DarkAtStageStartUntilThePowerButtonFadesThePanelIn) {
  build();
  script->InitTask("");
  EXPECT_TRUE(power->active_self());
  EXPECT_FALSE(window->find_child("input1")->active_self());
  EXPECT_FALSE(window->find_child("input_disp1")->active_self());

  power->get_component<eng::Button>()->click();
  // Right after the click the panel is half way: the displays are visible and fading in, the
  // buttons are still off and input is blocked, so no code can be entered during the fade.
  EXPECT_TRUE(deny->active_self());
  EXPECT_FALSE(power->active_self());
  EXPECT_TRUE(window->find_child("input_disp1")->active_self());
  EXPECT_FALSE(window->find_child("input1")->active_self());
  // 30 frames are a little under half a second, by which time the fade must have ended and
  // released the input.
  step(30);
  EXPECT_TRUE(buttons_shown());
  EXPECT_FALSE(deny->active_self());
}

TEST_F(DuraluminTest, ThePowerButtonReleasesInputAlsoWithNothingToFade) {
  // Without images on the displays there is nothing to fade. No frame runs between the click and
  // the checks, so the release has to happen within the click itself and not wait for a fade to
  // finish.
  build(false);
  script->InitTask("");
  power->get_component<eng::Button>()->click();
  EXPECT_FALSE(deny->active_self());
  EXPECT_TRUE(buttons_shown());
}

TEST_F(DuraluminTest, AnOpenCaseShowsItsPanelAndNoPowerButton) {
  build();
  query->UpdObjectData("g_duralumin_inputbox", "OPEN");
  // Restoring an open case shows the whole panel at once, with neither a click nor a frame in
  // between.
  script->InitTask("OPEN");
  EXPECT_FALSE(power->active_self());
  EXPECT_TRUE(buttons_shown());
}

TEST_F(DuraluminTest, TheCodeCountsOnlyOnceTheColourCandleIsLit) {
  build();
  enter({1, 0, 2, 5, 3, 4, 0, 6});
  settle();
  EXPECT_EQ(state("g_duralumin_inputbox"), "");
  // Lighting the candle does not open the case by itself: the code is judged after a press, so one
  // more entry is needed.
  query->UpdObjectData("g_torch_candle", "TORCH");
  // The position stands at 1, and 1 + 7 = 8 wraps round seven values to 1 again, while the other
  // seven positions keep their values.
  enter({7});  // a full turn of the first position: the code again
  settle();
  EXPECT_EQ(state("g_duralumin_inputbox"), "OPEN");
}

TEST_F(LocksTest, TheSleepingBagOpensOnItsPressOrderAndAWrongPressStartsAnew) {
  struct Row {
    std::vector<int> presses;
    bool opens;
  };
  // The order is 9, 3, 2, 5. In the third row 1 and 6 are wrong starts and are dropped, so the
  // following 9 begins the right order; in the last row the same happens after a single 4.
  const Row rows[] = {
      {{9, 3, 2, 5}, true},
      {{9, 3, 4, 3, 2, 5}, false},  // 4 is a first press: 3, 2, 5 cannot complete it
      {{1, 6, 9, 3, 2, 5}, true},
      {{4, 9, 3, 2, 5}, true},
  };
  int n = 0;
  for (const Row& row : rows) {
    // An earlier row may have left the key "OPEN", which would make the next row pass or fail for
    // the wrong reason.
    query->UpdObjectData("g_sleepingbag_inputbox", "");
    // Each row gets a fresh lock under its own window name, because the earlier windows stay in
    // the scene. Since n is raised here, the number in a failure message counts rows from 1.
    build_lock("w_g_sleepingbag_inputbox", "InputBoxSleepingBag", WinType::G, 9,
               "w_g_sleepingbag_inputbox" + std::to_string(n++));
    for (int k : row.presses) press(k);
    settle();
    EXPECT_EQ(state("g_sleepingbag_inputbox") == "OPEN", row.opens) << n;
  }
}

// Builds its window by hand instead of using build_lock, since this lock takes items rather than a
// code. The fixture's panel and lock pointers therefore stay null, and tests go through script.
class SleepingbagCaseTest : public LocksTest {
 protected:
  void build() {
    deny = make("DenyScreen", engine.find("UI"), false);
    engine.begin_build();
    window = make("w_g_sleepingbag_case_inputbox", group(WinType::G));
    // The order of creation matters: insert() finds the buttons by child index, so button_obj1
    // must be child 0 and button_obj2 child 1.
    make("button_obj1", window);
    make("button_obj2", window);
    parts = make("used_obj1", window);
    handle = make("used_obj2", window);
    script = &window->add_component<game::w_g_sleepingbag_case_inputbox>();
    // Set before the batch ends, so the script already has it when it wakes.
    script->DenyScreen = deny;
    engine.end_build();
    step(1);
  }
  // Carries and selects the item, then clicks the slot's button. build() adds no Button to these
  // objects, so the script has to have done so by the time of the click.
  void insert(const char* item, int button) {
    carry_selected(item);
    window->child(button)->get_component<eng::Button>()->click();
  }
  eng::SceneObject* deny = nullptr;
  eng::SceneObject* parts = nullptr;
  eng::SceneObject* handle = nullptr;
  game::w_g_sleepingbag_case_inputbox* script = nullptr;
};

TEST_F(SleepingbagCaseTest, ShowsTheInsertedItemsByTheirStates) {
  build();
  struct Row {
    const char* parts;
    const char* handle;
    bool parts_shown, handle_shown;
  };
  // The two pictures follow their own item's state independently. The first row also checks
  // hiding, since both objects are created active.
  for (const Row& row : {Row{"", "", false, false}, Row{"USED", "", true, false},
                         Row{"", "USED", false, true}, Row{"USED", "USED", true, true}}) {
    query->UpdObjectData("item_machine_parts", row.parts);
    query->UpdObjectData("item_handle", row.handle);
    script->InitTask("");
    EXPECT_EQ(parts->active_self(), row.parts_shown) << row.parts << "/" << row.handle;
    EXPECT_EQ(handle->active_self(), row.handle_shown) << row.parts << "/" << row.handle;
  }
}

TEST_F(SleepingbagCaseTest, AWrongItemChangesNothing) {
  build();
  script->InitTask("");
  // Slot 0 is the machine parts' slot, so the refusal is checked against that item's state and
  // picture.
  insert("item_axe", 0);
  EXPECT_EQ(state("item_machine_parts"), "");
  EXPECT_EQ(focus(), "item_axe");  // still carried and selected
  EXPECT_FALSE(parts->active_self());
}

TEST_F(SleepingbagCaseTest, BothItemsInEitherOrderTurnTheHandleThenCloseTheWindow) {
  // The base fixture has no icons for these two, so they are added before anything is carried.
  add_icon("item_machine_parts");
  add_icon("item_handle");
  build();
  script->InitTask("");
  upwin->currentScreen = "G";
  // The window is put on the stack so that there is something to close at the end; without it the
  // last check would pass trivially.
  upwin->push("w_g_sleepingbag_case_inputbox");
  // The handle goes in first, into the second slot. One item shows its own picture and leaves the
  // lock's key empty.
  insert("item_handle", 1);
  EXPECT_FALSE(parts->active_self());
  EXPECT_TRUE(handle->active_self());
  EXPECT_EQ(state("g_sleepingbag_case_inputbox"), "");

  insert("item_machine_parts", 0);
  EXPECT_TRUE(parts->active_self());
  EXPECT_TRUE(deny->active_self());
  // The key is written as soon as the second item is in, while the blocking screen is up and the
  // window still on top, so the opened state does not depend on the animation finishing.
  EXPECT_EQ(state("g_sleepingbag_case_inputbox"), "OPEN");  // before the turn ends
  EXPECT_EQ(top(), "w_g_sleepingbag_case_inputbox");
  // 100 frames are about 1.56 seconds, enough for the handle's turn to end, the input to be
  // released and the window to leave the stack.
  step(100);
  EXPECT_FALSE(deny->active_self());
  EXPECT_EQ(top(), "");
}

}  // namespace
}  // namespace lockstest
