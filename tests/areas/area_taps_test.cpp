// What the plain object scripts of areas D to F do on a tap: the windows they open, the items
// they take and the lines they play, by stage, saved state and the selected item.
#include <gtest/gtest.h>

#include "tests/areas/area_fixture.h"

namespace areastest {
namespace {

// Plays taps on the areas' pages and checks what follows: the window shown, the line said, the
// items carried and the states saved. A test starts a stage, moves to a page with go, and then
// taps objects by scene path. D, E and F address objects on the pages, while Show addresses
// windows already open, so a path under Show works after the tap or open call that brings its
// window up. Selection and saved state carry on from one tap to the next until start runs again,
// which makes the order of taps part of what is tested.
const std::string D = kPageD;
const std::string E = "UI/Screen/Content/E";
const std::string F = "UI/Screen/Content/F";
const std::string Show = kShown;

class AreaTapsTest : public AreaTest {
 protected:
  bool window_shown(const std::string& name) const { return shown(Show + "/" + name); }
  // The assertion returns from this helper alone: a failed tap marks the test as failed, but the
  // calling test runs on.
  void back() { ASSERT_TRUE(tap("UPWindow/UpWindow/Back")); }
};

TEST_F(AreaTapsTest, TheMoonsWindowOpensOnlyAtNight) {
  for (int stage : {6, 7}) {
    start(stage);
    go(0, 3);
    ASSERT_TRUE(tap(D + "/d_moon"));
    // Stage 6 expects the refusal line and no window; stage 7 expects the window and no line.
    EXPECT_EQ(window_shown("w_d_moon"), stage == 7) << stage;
    EXPECT_EQ(said(), stage == 7 ? "" : line_of("湖の月共通")) << stage;
  }
}

TEST_F(AreaTapsTest, KitchenObjectsOpenTheirWindowsAndLocks) {
  start(3);  // before the replayed steps open the kitchen locks
  go(0, 3);
  struct Step {
    std::string tap;
    const char* window;
  };
  // The order matters. Entry two taps inside the wagon window that entry one opened, so that
  // window has to stay up; entry three starts from the page again and needs the windows closed
  // first.
  const Step steps[] = {{D + "/d_outdoor_wagon", "w_d_outdoor_wagon"},
                        {Show + "/w_d_outdoor_wagon/atari", "w_d_hard_case_inputbox"},
                        {D + "/d_outdoor_wagon/taparea", "w_d_outdoor_wagon"},
                        {D + "/d_tree_box", "w_d_tree_box"},
                        {D + "/d_axe", "w_d_axe"},
                        {Show + "/w_d_axe/atari", "w_d_axe_inputbox"},
                        {D + "/d_wood_box", "w_d_wood_box"},
                        {Show + "/w_d_wood_box/atari", "w_d_wood_box_inputbox"},
                        {D + "/d_memo", "w_d_memo"}};
  for (const Step& step : steps) {
    ASSERT_TRUE(tap(step.tap));
    EXPECT_TRUE(window_shown(step.window)) << step.tap;
    // A window opened from the page stays for the next step when that step taps inside it.
    const bool inside_next = &step + 1 < std::end(steps) && !(&step + 1)->tap.starts_with(D);
    // For the last step the bounds test fails before the next entry is read, so inside_next is
    // false and the windows are closed there too.
    if (!inside_next) close_windows();
  }
}

TEST_F(AreaTapsTest, TheNestBoxGoesIntoTheTreeBox) {
  start(10);
  go(0, 3);
  ASSERT_TRUE(tap(D + "/d_tree_box"));
  ASSERT_TRUE(tap(Show + "/w_d_tree_box/atari"));
  EXPECT_EQ(said(), line_of("鳥の巣"));
  select("item_2f_key");  // another item: the same refusal, the item stays
  ASSERT_TRUE(tap(Show + "/w_d_tree_box/atari"));
  EXPECT_EQ(said(), line_of("鳥の巣"));
  EXPECT_TRUE(carried("item_2f_key"));
  select("item_2f_hako");
  // The right item is used up, and the box is filled in two places: the add picture in the window
  // and the one on the page. The window's tap area is then gone, so the box cannot be filled
  // twice.
  ASSERT_TRUE(tap(Show + "/w_d_tree_box/atari"));
  EXPECT_EQ(said(), line_of("STAGE10_鳥の巣設置"));
  EXPECT_FALSE(carried("item_2f_hako"));
  EXPECT_EQ(stat("item_2f_hako"), "USED");
  EXPECT_TRUE(shown(Show + "/w_d_tree_box/add"));
  EXPECT_TRUE(find(D + "/d_tree_box/add")->active_self());
  EXPECT_EQ(find(Show + "/w_d_tree_box/atari"), nullptr);
}

TEST_F(AreaTapsTest, ThePointMemoIsPinnedToTheBoard) {
  // Stage 4, where the memo is pinned; from stage 5 the replay starts with it pinned.
  start(4);
  go(0, 3);
  ASSERT_TRUE(tap(D + "/d_memo"));
  ASSERT_TRUE(tap(Show + "/w_d_memo/atari"));  // nothing selected: no line, nothing changes
  EXPECT_EQ(said(), "");
  EXPECT_EQ(stat("d_memo"), "");
  select("item_point_memo");
  // Pinning saves two states, one for the memo as an item and one for the board, and shows the
  // memo both in the window and on the page, without a line.
  ASSERT_TRUE(tap(Show + "/w_d_memo/atari"));
  EXPECT_TRUE(shown(Show + "/w_d_memo/item_point_memo"));
  EXPECT_TRUE(find(D + "/d_memo/set_memo")->active_self());
  EXPECT_FALSE(carried("item_point_memo"));
  EXPECT_EQ(stat("item_point_memo"), "USED");
  EXPECT_EQ(stat("d_memo"), "USED");
  EXPECT_EQ(said(), "");
}

TEST_F(AreaTapsTest, TheWaterproofBagGivesTheBottleOnceOpen) {
  start(7);
  go(0, 3);
  find(D + "/d_waterproof_bag_inputbox/open")->set_active(true);  // as its opened lock shows it
  ASSERT_TRUE(tap(D + "/d_waterproof_bag_inputbox/open/atari"));
  EXPECT_TRUE(carried("item_water_bottle"));
  EXPECT_EQ(said(), line_of("get_item_water_bottle"));
  EXPECT_EQ(stat("item_water_bottle"), "AVAILABLE");
  // Both the tap area and the bottle's picture are gone after the pick-up, so the bottle cannot be
  // taken a second time.
  EXPECT_EQ(find(D + "/d_waterproof_bag_inputbox/open/atari"), nullptr);
  EXPECT_EQ(find(D + "/d_waterproof_bag_inputbox/open/item_water_bottle"), nullptr);
}

TEST_F(AreaTapsTest, TheOilStainAnswersEachItemAndOnlyTheSoapySpongeCleansIt) {
  start(7);
  go(1, 0);
  ASSERT_TRUE(tap(E + "/e_abura"));
  // This is the stain's window, which takes the item taps itself; the object of nearly the same
  // name on page E just opens it.
  const std::string stain = Show + "/w_e_abura";
  struct Try {
    const char* item;
    const char* block;
  };
  // The try without an item has to come first, because a selection stays in force for the tries
  // after it. The unrelated key gets the same line as no item, while the sponge and the detergent
  // have lines of their own.
  for (const Try& t : {Try{nullptr, "手洗い場_油汚れ"}, Try{"item_sponge", "手洗い場_油汚れ_スポンジ"},
                       Try{"item_detergent", "手洗い場_油汚れ_石鹸"},
                       Try{"item_2f_key", "手洗い場_油汚れ"}}) {
    if (t.item) select(t.item);
    ASSERT_TRUE(tap(stain));
    EXPECT_EQ(said(), line_of(t.block)) << (t.item ? t.item : "none");
    if (t.item) {
      EXPECT_TRUE(carried(t.item)) << t.item;
    }
  }
  select("item_sponge2");
  ASSERT_TRUE(tap(stain));
  EXPECT_EQ(said(), line_of("STAGE7_油汚れクリーン"));
  EXPECT_FALSE(carried("item_sponge2"));
  EXPECT_EQ(stat("item_sponge2"), "USED");
  // The dirt is removed from the window but merely hidden on the page, hence a null lookup here
  // and an inactive object in the next check.
  EXPECT_EQ(find(stain + "/yogore"), nullptr);
  EXPECT_FALSE(find(E + "/e_abura/yogore")->active_self());
  EXPECT_FALSE(component<eng::Image>(stain)->raycast_target);
}

TEST_F(AreaTapsTest, TheSinkTalksAboutThePlatesThenOffersTheKey) {
  start(7);
  go(1, 0);
  ASSERT_TRUE(tap(E + "/e_shink"));
  EXPECT_EQ(said(), line_of("シンク_お皿"));
  back();
  ASSERT_TRUE(tap(E + "/e_shink"));  // each time it is shown
  EXPECT_EQ(said(), line_of("シンク_お皿"));
  // From stage 8 the sink opens without the line about the plates, and the key spot in its window
  // leads to the stainless box's lock.
  start(8);
  go(1, 0);
  ASSERT_TRUE(tap(E + "/e_shink"));
  EXPECT_EQ(said(), "");
  ASSERT_TRUE(tap(Show + "/w_e_shink/key"));
  EXPECT_TRUE(window_shown("w_e_stainless_box_inputbox"));
}

TEST_F(AreaTapsTest, TheLanternDecorationAndTheDustBox) {
  start(2);
  go(1, 0);
  ASSERT_TRUE(tap(E + "/e_lantern_atari"));
  // The line's key starts with STAGE5, yet it is expected in stage 2: the prefix does not tell
  // when the line is played.
  EXPECT_EQ(said(), line_of("STAGE5_ランタン飾り2"));
  ASSERT_TRUE(tap(E + "/e_dust_box"));
  EXPECT_TRUE(window_shown("w_e_dust_box"));
  ASSERT_TRUE(tap(Show + "/w_e_dust_box"));  // takes no taps
  EXPECT_EQ(said(), "");
  EXPECT_TRUE(window_shown("w_e_dust_box"));
}

TEST_F(AreaTapsTest, TheEntranceCaseOpensItsLockUntilOpenThenTheOpenCase) {
  for (const char* lock : {"", "OPEN"}) {
    start(9, {{"f_iriguchi_case_inputbox", lock}});
    go(2, 0);
    ASSERT_TRUE(tap(F + "/f_iriguchi_case"));
    // The two checks are opposites, so exactly one of the two windows is expected for either lock
    // state.
    EXPECT_EQ(window_shown("w_f_iriguchi_case"), *lock == 0) << lock;
    EXPECT_EQ(window_shown("w_f_iriguchi_case_open"), *lock != 0) << lock;
  }
}

TEST_F(AreaTapsTest, TheBuildingDoorOpensQuietlyWithItsKeyAndLeadsIn) {
  start(9);
  go(2, 0);
  ASSERT_TRUE(tap(F + "/f_door"));
  ASSERT_TRUE(tap(Show + "/w_f_door/atari"));
  EXPECT_EQ(said(), line_of("STAGE9_管理棟ロック"));
  select("item_2f_key");
  ASSERT_TRUE(tap(Show + "/w_f_door/atari"));
  // A wrong key gets the same line as no key. The right one opens the door without a line, is used
  // up, and leaves an open spot that leads into the first room.
  EXPECT_EQ(said(), line_of("STAGE9_管理棟ロック"));
  select("item_kanri_key");
  ASSERT_TRUE(tap(Show + "/w_f_door/atari"));
  EXPECT_EQ(said(), "");
  EXPECT_FALSE(carried("item_kanri_key"));
  EXPECT_EQ(stat("f_door"), "OPEN");
  EXPECT_EQ(stat("item_kanri_key"), "USED");
  ASSERT_TRUE(tap(Show + "/w_f_door/open"));
  EXPECT_TRUE(window_shown("w_f1_room"));
}

TEST_F(AreaTapsTest, TheSecondFloorDoorOpensWithItsKeyAndTheRoomsCaseOpensItsLock) {
  start(10);
  go(2, 0);
  // These two windows are opened directly, so the building's own key and door state play no part
  // here.
  open("w_f_door");
  open("w_f1_room");
  ASSERT_TRUE(tap(Show + "/w_f1_room/f2_door"));
  EXPECT_TRUE(window_shown("w_f2_door"));
  ASSERT_TRUE(tap(Show + "/w_f2_door/atari"));
  EXPECT_EQ(said(), line_of("STAGE10_管理棟2Fロック"));
  select("item_2f_key");
  ASSERT_TRUE(tap(Show + "/w_f2_door/atari"));
  // Unlike the building door, this one has a line for the unlocking as well as for the refusal.
  EXPECT_EQ(said(), line_of("STAGE10_管理棟2F解除"));
  EXPECT_EQ(stat("f2_door"), "OPEN");
  EXPECT_EQ(stat("item_2f_key"), "USED");
  ASSERT_TRUE(tap(Show + "/w_f2_door/open"));
  ASSERT_TRUE(tap(Show + "/w_f2_room/f_chainsaw"));
  EXPECT_TRUE(window_shown("w_f_chainsaw_inputbox"));
}

TEST_F(AreaTapsTest, TheAxeBoxWithoutATapAreaTakesNoTap) {
  start(3);
  go(0, 3);
  // The window has not been opened yet, so its tap area is looked up under kWinD and not under
  // Show.
  eng::SceneObject* area = find(kWinD + std::string("/w_d_axe/atari"));
  engine.destroy(*area);
  frame();
  ASSERT_TRUE(tap(D + "/d_axe"));
  EXPECT_TRUE(window_shown("w_d_axe"));
  // The window must open without its tap area, and the script must not log the object as missing.
  EXPECT_FALSE(logged("w_d_axe: no object"));
}

}  // namespace
}  // namespace areastest
