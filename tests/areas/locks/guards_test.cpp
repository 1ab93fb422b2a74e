// The guards keep an opened lock's window shut; the rucksack's opens the lock over the close-up
// itself and never lets the screen push one.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "tests/areas/locks/locks_fixture.h"

namespace lockstest {
namespace {

// Calls the guard by name and keeps "no answer" apart from "false". If the call does not complete
// the result is nullopt, which equals neither expected value, so an object lacking the method
// cannot pass as a guard that refuses.
std::optional<bool> ask(eng::SceneObject& object) {
  eng::CallResult result = eng::call_first(object, "CheckExec");
  return result.done() ? result.value.as<bool>() : std::nullopt;
}

TEST_F(LocksTest, EachGuardLetsItsWindowOpenUntilItsLockIsOpen) {
  struct Row {
    const char* stat;
    bool opens;
  };
  // Just the exact state "OPEN" keeps the window shut; "USED" still lets it open, like an empty
  // state.
  const Row rows[] = {{"", true}, {"NOT_OPEN", true}, {"USED", true}, {"OPEN", false}};
  for (const char* guard :
       {"f_car_obj_inputbox", "f_greenbox_inputbox", "g_bag_inputbox", "g_duralumin_inputbox",
        "g_mangetsu_obj_box_inputbox", "g_sleepingbag_case_inputbox"}) {
    // The guard's name is at once the object's name, the component's class and the key of the row
    // it asks for.
    eng::SceneObject* object = make(guard, page_of(WinType::G));
    object->add_component(guard);
    for (const Row& row : rows) {
      // The same object is asked again after every change, so a guard that kept its first answer
      // would fail at the "OPEN" row.
      query->UpdObjectData(guard, row.stat);
      EXPECT_EQ(ask(*object), std::optional<bool>(row.opens)) << guard << " [" << row.stat << "]";
    }
  }
}

TEST_F(LocksTest, TheGuardsAskOnlyForTheirLockNotForTheTentLight) {
  eng::SceneObject* object = make("g_bag_inputbox", page_of(WinType::G));
  object->add_component("g_bag_inputbox");
  query->UpdObjectData("g_rousoku", "");
  EXPECT_EQ(ask(*object), std::optional<bool>(true));
}

TEST_F(LocksTest, TheRucksackGuardPushesTheLockOverTheCloseUpWhileShut) {
  make("w_f_rucksack_inputbox", group(WinType::F), false);
  eng::SceneObject* view = &add_view("item_rucksack");
  eng::SceneObject* object = make("f_rucksack_inputbox", view);
  object->add_component("f_rucksack_inputbox");
  // The answer is false in both halves of this test, so it cannot tell them apart. What differs is
  // the window stack: the shut lock has been pushed by the guard itself.
  EXPECT_EQ(ask(*object), std::optional<bool>(false));
  EXPECT_EQ(top(), "w_f_rucksack_inputbox");

  // The stack is emptied first, so an empty top afterwards proves that the second question pushed
  // nothing.
  upwin->pop();
  query->UpdObjectData("f_rucksack_inputbox", "OPEN");
  EXPECT_EQ(ask(*object), std::optional<bool>(false));
  EXPECT_EQ(top(), "");
}

}  // namespace
}  // namespace lockstest
