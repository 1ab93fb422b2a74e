// Each code lock of areas D to G: refused before its precondition, opened by its code with its
// key written; and what some openings change in the scene.
#include <gtest/gtest.h>

#include <optional>

#include "areas/locks/locks_g.h"
#include "engine/reflect/dispatch.h"
#include "runtime/lockpanel/variants/input_box_duralumin.h"
#include "runtime/lockpanel/variants/input_box_mangetsu.h"
#include "tests/areas/locks/locks_fixture.h"

namespace lockstest {
namespace {

// One row describes a lock from construction to result. The lock name serves as script class and
// window name, the panel class and the position count shape the window, the presses are entered on
// it, and the key is the row whose state is read at the end.
struct LockCase {
  const char* lock;
  const char* panel;
  WinType area;
  int positions;
  // Entry i is how often button i + 1 is pressed, so {3, 2} means the first button three times and
  // the second twice, and 0 leaves a button alone. The list must not be longer than the position
  // count, because press() dereferences the button it looks up.
  std::vector<int> presses;  // per position
  // An object key and the state it must have. Left empty, the lock opens without a condition and
  // gated() skips the row.
  std::optional<std::pair<const char*, const char*>> precondition;
  // Not always the lock's name without its "w_": w_e_hard_case_inputbox writes "e_hard_case".
  const char* key;
};

// Makes GoogleTest print the lock's name for a failing row instead of the struct's bytes.
void PrintTo(const LockCase& c, std::ostream* out) {
  *out << c.lock;
}

// A condition is not always a "USED" item: the green box waits for item_catarog to be "AVAILABLE",
// and the duralumin case for g_torch_candle to be "TORCH". A lock may appear once only, since its
// name also becomes the test's name.
const LockCase kLocks[] = {
    {"d_axe_inputbox", "InputBox", WinType::D, 6, {0, 1, 1, 1, 0, 1}, {}, "d_axe_inputbox"},
    {"d_hard_case_inputbox",
     "InputBox",
     WinType::D,
     2,
     {3, 2},
     {{"item_hashi", "USED"}},
     "d_hard_case_inputbox"},
    {"w_d_waterproof_bag_inputbox",
     "InputBox",
     WinType::D,
     4,
     {3, 2, 1, 0},
     {{"item_sponge2", "USED"}},
     "d_waterproof_bag_inputbox"},
    {"w_d_wood_box_inputbox",
     "InputBox",
     WinType::D,
     5,
     {2, 5, 7, 3, 0},
     {{"item_point_memo", "USED"}},
     "d_wood_box_inputbox"},
    {"w_e_hard_case_inputbox", "InputBox", WinType::E, 2, {7, 6}, {}, "e_hard_case"},
    {"w_e_rantancase_inputbox",
     "InputBox",
     WinType::E,
     4,
     {3, 2, 1, 0},
     {},
     "e_rantancase_inputbox"},
    {"w_e_stainless_box_inputbox",
     "InputBox",
     WinType::E,
     3,
     {1, 0, 1},
     {},
     "e_stainless_box_inputbox"},
    {"w_f_car_obj_inputbox", "InputBoxCar", WinType::F, 3, {3, 0, 1}, {}, "f_car_obj_inputbox"},
    {"w_f_chainsaw_inputbox",
     "InputBox",
     WinType::F,
     4,
     {3, 1, 0, 2},
     {{"item_2f_hako", "USED"}},
     "f_chainsaw_inputbox"},
    {"w_f_greenbox_inputbox",
     "InputBoxGreenBox",
     WinType::F,
     4,
     {3, 2, 1, 0},
     {{"item_catarog", "AVAILABLE"}},
     "f_greenbox_inputbox"},
    {"w_f_iriguchi_case_inputbox",
     "InputBox",
     WinType::F,
     3,
     {0, 5, 2},
     {},
     "f_iriguchi_case_inputbox"},
    {"w_f_rucksack_inputbox", "InputBox", WinType::F, 4, {8, 2, 1, 4}, {}, "f_rucksack_inputbox"},
    {"w_g_mangetsu_obj_box_inputbox",
     "InputBoxMangetsu",
     WinType::G,
     3,
     {3, 2, 4},
     {},
     "g_mangetsu_obj_box_inputbox"},
    {"w_g_duralumin_inputbox",
     "InputBoxDuralumin",
     WinType::G,
     8,
     {1, 0, 2, 5, 3, 4, 0, 6},
     {{"g_torch_candle", "TORCH"}},
     "g_duralumin_inputbox"},
};

class CodeLockTest : public LocksTest, public ::testing::WithParamInterface<LockCase> {
 protected:
  void build(const LockCase& c) {
    build_lock(c.lock, c.panel, c.area, c.positions);
    // The variants' own picture lists, long enough for every code.
    std::vector<eng::SpritePtr> seven(7, itemstest::named_sprite("symbol"));
    // The casts give null for other panels, so a plain InputBox row passes through both untouched.
    // Seven pictures cover the indices 0 to 6, and 6 is the highest value entered on these two
    // panels, at the last duralumin position.
    if (auto* wheels = dynamic_cast<game::InputBoxMangetsu*>(panel))
      wheels->LeftSprites = wheels->MidSprites = wheels->RightSprites = seven;
    if (auto* dark = dynamic_cast<game::InputBoxDuralumin*>(panel))
      dark->Sprites1 = dark->Sprites2 = seven;
  }
};

TEST_P(CodeLockTest, OpensOnItsCodeOnceItsPreconditionHolds) {
  const LockCase& c = GetParam();
  // The condition is written before the lock is built, so it already holds during the lock's first
  // frames.
  if (c.precondition) query->UpdObjectData(c.precondition->first, c.precondition->second);
  build(c);
  enter(c.presses);
  // The panel answers after a delay of one second, so reading the state right after the last press
  // would be too early.
  settle();
  EXPECT_EQ(state(c.key), "OPEN");
}

// A suite of its own, so that the refusal test can be instantiated with the gated rows alone. Run
// on a lock without a condition it would fail, because the right code opens such a lock at once.
class GatedLockTest : public CodeLockTest {};

// The same presses as in the opening test, with the condition left unwritten. The key must keep
// its empty state even after the delay has passed.
TEST_P(GatedLockTest, ARightEntryBeforeThePreconditionDoesNothing) {
  const LockCase& c = GetParam();
  build(c);
  enter(c.presses);
  settle();
  EXPECT_EQ(state(c.key), "");
}

// Selects the rows with a condition from the same table, so a new gated lock gets its refusal test
// without a second list. At present 6 of the 14 rows pass.
std::vector<LockCase> gated() {
  std::vector<LockCase> out;
  for (const LockCase& c : kLocks)
    if (c.precondition) out.push_back(c);
  return out;
}

// Usable as a test name as it stands, because the lock names consist of letters, digits and
// underscores and do not repeat.
std::string name_of(const ::testing::TestParamInfo<LockCase>& info) {
  return info.param.lock;
}

INSTANTIATE_TEST_SUITE_P(Locks, CodeLockTest, ::testing::ValuesIn(kLocks), name_of);
// The "Locks" prefix can be shared because the suites differ; a gated lock therefore runs in both,
// once with its condition and once without.
INSTANTIATE_TEST_SUITE_P(Locks, GatedLockTest, ::testing::ValuesIn(gated()), name_of);

TEST_F(LocksTest, TheWoodBoxOpensItsWindowAndPageAndHidesItsTapArea) {
  query->UpdObjectData("item_point_memo", "USED");
  eng::SceneObject* box = make("w_d_wood_box", group(WinType::D));
  eng::SceneObject* open = make("open", box, false);
  eng::SceneObject* atari = make("atari", box);
  eng::SceneObject* page_box = make("d_wood_box", page_of(WinType::D));
  // There are two objects called "open", one in the window and one on the area's page. Both start
  // inactive, so finding them active at the end shows that the opening reached both places.
  eng::SceneObject* page_open = make("open", page_box, false);
  build_lock("w_d_wood_box_inputbox", "InputBox", WinType::D, 5);
  enter({2, 5, 7, 3, 0});
  settle();
  EXPECT_TRUE(open->active_self());
  EXPECT_FALSE(atari->active_self());
  EXPECT_TRUE(page_open->active_self());
}

TEST_F(LocksTest, TheChainsawRestoreRemovesThePickUpItsOpeningLeaves) {
  query->UpdObjectData("item_2f_hako", "USED");
  eng::SceneObject* room = make("w_f2_room", group(WinType::F));
  eng::SceneObject* opened = make("f_chainsaw_open", room, false);
  // The pick-up sits inside the opened view, which is inactive until the lock opens.
  make("item_chainsaw", opened);
  eng::SceneObject* shut = make("f_chainsaw", room);
  build_lock("w_f_chainsaw_inputbox", "InputBox", WinType::F, 4);
  enter({3, 1, 0, 2});
  settle();
  EXPECT_TRUE(opened->active_self());
  EXPECT_FALSE(shut->active_self());
  // The live opening must leave the chainsaw there to be picked up; removing it is left to the
  // restore below.
  EXPECT_NE(opened->find_child("item_chainsaw"), nullptr);
  EXPECT_EQ(state("f_chainsaw_inputbox"), "OPEN");

  // Calls the restore by name with the saved state, on the scene that the opening has just
  // changed. One frame is run before the child is looked up again.
  eng::call_first(*window, "InitTask", {std::string("OPEN")});
  step(1);
  EXPECT_EQ(opened->find_child("item_chainsaw"), nullptr);
}

TEST_F(LocksTest, ARestoreActsOnlyOnOpen) {
  eng::SceneObject* axe = make("w_d_axe", group(WinType::D));
  eng::SceneObject* open = make("open", axe, false);
  build_lock("d_axe_inputbox", "InputBox", WinType::D, 6);
  // The states that must do nothing come first, on one shared window. "OPEN" has to be last,
  // because it shows the object and would spoil the checks for the others.
  for (const char* stat : {"", "NOT_OPEN", "USED"}) {
    eng::call_first(*window, "InitTask", {std::string(stat)});
    EXPECT_FALSE(open->active_self()) << stat;
  }
  eng::call_first(*window, "InitTask", {std::string("OPEN")});
  EXPECT_TRUE(open->active_self());
}

TEST_F(LocksTest, TheBagAndTheFullMoonBoxUseUpTheirItemsCarriedOrNot) {
  build_lock("w_g_bag_inputbox", "InputBox", WinType::G, 3);
  auto* bag = dynamic_cast<game::w_g_bag_inputbox*>(lock);
  // Confirms that the class name given to build_lock really produced the bag's script before the
  // test relies on it.
  ASSERT_NE(bag, nullptr);
  // Its dial pictures come from the scene.
  for (int v = 0; v < 7; ++v)
    panel->AddressSprites[v] = itemstest::named_sprite("dial" + std::to_string(v));
  // The highest value entered is 6, on the second dial, which is why pictures 0 to 6 were set
  // above.
  enter({4, 6, 1});
  settle();
  EXPECT_EQ(state("g_bag_inputbox"), "OPEN");
  // The test never gives the player this item, so the write cannot depend on it being carried.
  EXPECT_EQ(state("item_mangetsu_obj"), "USED");

  // Building a second lock redirects the fixture's window, panel and lock pointers, so enter() now
  // presses the new window's buttons.
  build_lock("w_g_mangetsu_obj_box_inputbox", "InputBoxMangetsu", WinType::G, 3);
  auto* wheels = dynamic_cast<game::InputBoxMangetsu*>(panel);
  // Five pictures are enough here: the highest value in the code is 4.
  wheels->LeftSprites = wheels->MidSprites = wheels->RightSprites =
      std::vector<eng::SpritePtr>(5, itemstest::named_sprite("moon"));
  enter({3, 2, 4});
  settle();
  // This lock marks its item "USED2", unlike the bag above, which writes "USED".
  EXPECT_EQ(state("item_car_key3"), "USED2");
}

TEST_F(LocksTest, TheHardCaseWritesTheScreenObjectsKeyAndSwapsItsWindows) {
  eng::SceneObject* closed = make("w_e_hard_case", group(WinType::E));
  eng::SceneObject* opened = make("w_e_hard_case_open", group(WinType::E));
  build_lock("w_e_hard_case_inputbox", "InputBox", WinType::E, 2);
  auto* hard = dynamic_cast<game::w_input_box_common*>(lock);
  // The script's scene references are filled in by hand, since build_lock creates nothing but the
  // buttons, the displays and the two components.
  hard->Delobjctes = {eng::Ref<eng::SceneObject>(closed)};
  hard->w_open = opened;
  enter({7, 6});
  settle();
  EXPECT_EQ(state("e_hard_case"), "OPEN");
  // The fixture has rows for both keys, so this shows that the similarly named one stays
  // untouched.
  EXPECT_EQ(state("e_hard_case_inputbox"), "");
  // The windows trade names: the closed one gives up "w_e_hard_case" and the opened one takes it
  // over, so a later lookup by that name reaches the opened window.
  EXPECT_EQ(closed->name(), "w_e_hard_case_close");
  EXPECT_EQ(opened->name(), "w_e_hard_case");
}

}  // namespace
}  // namespace lockstest
