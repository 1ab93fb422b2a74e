// The pick-ups of areas D to G and the toolbox: the pick-up as the area screens run it for a
// row whose action is "Get" (each script's `ShouldTask`, its delete list, its `OptionalTask`,
// then the item bar), and the stand-alone pick-ups on their own buttons.
#include <gtest/gtest.h>

#include "areas/items/pickups/building_pickups.h"
#include "areas/items/pickups/camp_pickups.h"
#include "areas/items/pickups/kitchen_pickups.h"
#include "areas/items/pickups/sink_pickups.h"
#include "areas/items/pickups/tent_pickups.h"
#include "tests/areas/items/item_scripts_fixture.h"

namespace itemscripts {
namespace {

// Drives pick-up scripts through the steps of a pick-up by hand. The helper asks whether the take
// is allowed, reads the delete list, runs the optional task, gives the item to the bar and lets a
// frame pass; the tests then read the saved states, the boxes and the destroyed objects. Objects a
// script looks up, its parent windows' active state and the stage must be in place before the
// script's first frame, so the tests set up first, run a frame and only then act.
class PickupsTest : public ItemScriptsTest {
 protected:
  bool pick_up(eng::SceneObject& obj) {
    // An object that gives no bool answer counts as willing, because of the default true. A
    // refusal returns before the optional task and before ItemGet, so nothing is deleted or given.
    if (!eng::ask_each_until_false(obj, "ShouldTask").value.as<bool>().value_or(true)) return false;
    auto list = eng::read_property_last(obj, "DeleteObjects")
                    ->as<std::vector<eng::Ref<eng::SceneObject>>>()
                    .value_or(std::vector<eng::Ref<eng::SceneObject>>{});
    eng::send_to_all(obj, "OptionalTask");
    // Read a second time because the optional task may have changed the list. If this read yields
    // no list, the one read before the task stays in force.
    list = eng::read_property_last(obj, "DeleteObjects")
               ->as<std::vector<eng::Ref<eng::SceneObject>>>()
               .value_or(list);
    items->ItemGet(&obj, list, true);
    frame();
    return true;
  }
  // `n` must not exceed 10, the length of `spare`. None of the spares is one of the things under
  // test in KitchenLimitTest, so a full bar never already holds the thing.
  void fill(int n) {
    static const char* spare[] = {"item_2f_hako", "item_axe", "item_bacon", "item_book",
                                  "item_cable", "item_catarog", "item_chainsaw", "item_coffee",
                                  "item_filter", "item_hashi"};
    for (int i = 0; i < n; ++i) items->ItemGet(spare[i], {}, false);
    frame();
  }
  void click(eng::SceneObject& target) { target.get_component<eng::Button>()->click(); }
};

TEST_F(PickupsTest, TheToolboxIsRefusedInStageOneAndTakenWithItsPictureFromStageTwo) {
  at_stage(1);
  eng::SceneObject& toolbox = at("page B/item_toolbox");
  EXPECT_FALSE(pick_up(toolbox));
  EXPECT_TRUE(logged("STAGE1_工具箱入手禁止"));
  EXPECT_FALSE(gone("page B/item_toolbox"));
  EXPECT_EQ(state("item_toolbox"), "");
  at_stage(2);
  EXPECT_TRUE(pick_up(toolbox));
  EXPECT_EQ(state("item_toolbox"), "AVAILABLE");
  EXPECT_TRUE(gone("page B/item_toolbox"));
  EXPECT_TRUE(gone("page B/toolbox_pic"));
  // Nothing has emptied this log since the fixture was built, so the single line also proves that
  // the refused attempt in stage 1 asked for no dialogue.
  EXPECT_EQ(director->take(), Lines{"SerifShow get_item_toolbox"});
}

// The four kitchen things: ten carried is the hand limit.
class KitchenLimitTest : public PickupsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KitchenLimitTest, TenCarriedRefusesNineTakes) {
  const std::string thing = GetParam();
  const std::string path = "page D/" + thing;
  at_stage(6);
  at("page D/item_hangou").add_component<game::get_item_hangou>();
  frame();
  fill(10);
  engine.log().clear_capture();
  EXPECT_FALSE(pick_up(at(path)));
  EXPECT_TRUE(logged("STAGE6_手持ちMAX"));
  EXPECT_FALSE(gone(path));
  EXPECT_EQ(state(thing), "");
  // One used up: nine carried, the thing is taken with its second picture.
  items->ItemUsed(items->ItemBoxs[9]->child(0));
  frame();
  EXPECT_TRUE(pick_up(at(path)));
  EXPECT_EQ(state(thing), "AVAILABLE");
  EXPECT_TRUE(gone(path));
  // The boxes are listed in order with blanks between them, so the text after the last blank is
  // the tenth box. Using up the item at index 9 freed exactly that box, and a list ending in "...
  // item_net" gives "item_net" here.
  EXPECT_EQ(boxes().substr(boxes().rfind(' ') + 1), thing);
}

INSTANTIATE_TEST_SUITE_P(Kitchen, KitchenLimitTest,
                         ::testing::Values("item_fry_pan", "item_hangou", "item_net", "item_sandmaker"));

TEST_F(PickupsTest, TheKitchenThingsTakeTheirSecondPictures) {
  for (const char* thing : {"item_fry_pan", "item_net", "item_sandmaker"})
    EXPECT_TRUE(pick_up(at(std::string("page D/") + thing)));
  EXPECT_TRUE(gone("page D/pan_pic"));
  EXPECT_TRUE(gone("page D/net_pic"));
  EXPECT_TRUE(gone("page D/sand_pic"));
}

TEST_F(PickupsTest, TakingOutOfAContainerUsesTheContainerUp) {
  eng::SceneObject& lantern = engine.create_object("item_rantan", &add_view("item_rantancase_open"));
  lantern.add_component<game::get_item_rantan>();
  // The container has to be in the bar first; otherwise there would be nothing for the lantern's
  // pick-up to use up, and the lantern could not end up alone in the first box.
  items->ItemGet("item_rantancase_open", {}, false);
  frame();
  EXPECT_TRUE(pick_up(lantern));
  EXPECT_EQ(state("item_rantancase_open"), "USED");
  EXPECT_EQ(boxes(), "item_rantan - - - - - - - - -");
}

TEST_F(PickupsTest, TheRebarClearsItsPicturesInTheRoomAtOnce) {
  eng::SceneObject& rebar = at("WinF/w_f_car_obj/item_rebar");
  rebar.add_component<game::get_item_rebar>();
  frame();
  // Only the optional task is sent, without ItemGet and without a frame after it. That is enough
  // because gone() also counts an object that is still waiting to be destroyed.
  eng::send_to_all(rebar, "OptionalTask");
  EXPECT_TRUE(gone("WinF/w_f1_room/rebar_obj"));
  EXPECT_FALSE(gone("WinF/w_f1_room/item_rebar"));
}

TEST_F(PickupsTest, TentFindsHideTheirPictureOnTheTentPage) {
  // The tent's page is in the pager's content while the tent is on show.
  pager_page("G").set_parent(engine.find("UI/Screen/Content"));
  // Created before the script is added and gets its first frame, so the picture already exists
  // whenever the script looks for it.
  at("page G/g_bag/book_obj");
  eng::SceneObject& book = at("WinG/w_g_bag/item_book");
  book.add_component<game::get_item_book>();
  frame();
  EXPECT_TRUE(pick_up(book));
  EXPECT_FALSE(shown("page G/g_bag/book_obj"));
  EXPECT_NE(carried("item_book"), nullptr);
}

TEST_F(PickupsTest, SecondPicturesGoWithTheirPickUps) {
  at("page E/e_hard_case/opened/fuel");
  // Their first frames come when their windows first show.
  at("WinE/w_e_hard_case").set_active(true);
  at("WinF/w_f_greenbox").set_active(true);
  engine.find("UPWindow/UpWindow/Hiddens")->set_active(true);
  eng::SceneObject& fuel = at("WinE/w_e_hard_case/item_fuel");
  fuel.add_component<game::get_item_fuel>();
  at("WinF/w_f1_room/f_greenbox/item_handle_obj");
  eng::SceneObject& handle = at("WinF/w_f_greenbox/item_handle");
  handle.add_component<game::get_item_handle>();
  frame();
  EXPECT_TRUE(pick_up(fuel));
  EXPECT_TRUE(pick_up(handle));
  EXPECT_TRUE(gone("page E/e_hard_case/opened/fuel"));
  EXPECT_TRUE(gone("WinF/w_f1_room/f_greenbox/item_handle_obj"));
  EXPECT_EQ(boxes(), "item_fuel item_handle - - - - - - - -");
}

TEST_F(PickupsTest, StandAlonePickUpsGiveTheirItemOnTheirButton) {
  eng::SceneObject& firewood = at("page D/item_firewood");
  firewood.add_component<game::get_item_firewood>();
  eng::SceneObject& detergent = at("page E/item_detergent");
  detergent.set_active(true);
  at("page E/item_detergent/atari");
  detergent.add_component<game::get_item_detergent>();
  frame();
  // The detergent takes its click on the child "atari", which is why that child is created before
  // the script is added; the firewood carries the button itself.
  EXPECT_EQ(detergent.get_component<eng::Button>(), nullptr);
  ASSERT_NE(firewood.get_component<eng::Button>(), nullptr);
  click(firewood);
  click(*detergent.find_child("atari"));
  frame();
  EXPECT_EQ(boxes(), "item_firewood item_detergent - - - - - - - -");
  EXPECT_EQ(director->take(), (Lines{"SerifShow get_item_firewood", "SerifShow get_item_detergent"}));
  EXPECT_TRUE(gone("page D/item_firewood"));
  EXPECT_TRUE(gone("page E/item_detergent"));
}

TEST_F(PickupsTest, TheUpstairsKeyComesOnlyFromItsButton) {
  eng::SceneObject& key = at("WinF/w_f1_room/item_2f_key");
  key.set_active(true);
  key.add_component<game::get_item_2f_key>();
  frame();
  // The false result means the script refused in ShouldTask, so the area's way of taking never
  // reaches ItemGet. The click below goes round that question and does give the key.
  EXPECT_FALSE(pick_up(key));
  EXPECT_EQ(carried("item_2f_key"), nullptr);
  click(key);
  frame();
  EXPECT_NE(carried("item_2f_key"), nullptr);
}

}  // namespace
}  // namespace itemscripts
