// The campfire chain on the shipped stage scene: the window the campfire opens by stage, the
// hot water by stage, the stage-10 weak fire and the cooking count.
#include <gtest/gtest.h>

#include "stages/area_c/c_fire_pit.h"
#include "stages/area_c/get_ingredients.h"
#include "stages/area_c/w_c_fire_pit2.h"
#include "stages/area_c/w_c_fire_pit3.h"
#include "stages/area_c/w_c_fire_pit4.h"
#include "stages/stage/stage6.h"
#include "tests/stages/area_c/area_c_fixture.h"

namespace areac {
namespace {

class CampfireTest : public AreaCTest {
 protected:
  game::c_fire_pit* pit() {
    return component<game::c_fire_pit>(std::string(kPage) + "/c_fire_pit");
  }
};

TEST_F(CampfireTest, FlagsChooseTheWindowByStage) {
  struct Case {
    int stage;
    bool fire, fire2;
    const char* window;
    bool hot_water;
  };
  // Stage 7's script lays the net on the fire at its first frame; the pot stands there from 8.
  // In 8 and 9 the burning fire's window also finds the fire laid and lit in stage 4.
  const Case cases[] = {
      {1, false, false, "w_c_fire_pit", false},  {4, false, false, "w_c_fire_pit", false},
      {5, true, false, "w_c_fire_pit2", false},  {7, true, true, "w_c_fire_pit3", false},
      {8, true, true, "w_c_fire_pit3", true},    {9, true, true, "w_c_fire_pit3", true},
      {10, true, false, "w_c_fire_pit2", false}, {13, true, false, "w_c_fire_pit2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    open_stage(c.stage);
    ASSERT_NE(pit(), nullptr);
    EXPECT_EQ(pit()->isFire, c.fire);
    EXPECT_EQ(pit()->isFire2, c.fire2);
    EXPECT_EQ(pit()->window_for_tap(), c.window);
    EXPECT_EQ(shown(std::string(kPage) + "/c_fire_pit/hot_water"), c.hot_water);
  }
  // The net laid on a burning fire: cooking from then on.
  pit()->Fire2();
  EXPECT_EQ(pit()->window_for_tap(), "w_c_fire_pit3");
  EXPECT_TRUE(shown(std::string(kPage) + "/c_fire_pit/fire2"));
  EXPECT_FALSE(shown(std::string(kPage) + "/c_fire_pit/fire"));
}

TEST_F(CampfireTest, HotWaterRefusedInStage8TakenInStage9) {
  const std::string pot = std::string(kShow) + "/w_c_fire_pit3/hot_water";
  open_stage(8);
  open_window("w_c_fire_pit3");
  EXPECT_TRUE(find(pot)->active_self());
  click(pot);
  EXPECT_TRUE(says("水还没烧开呢"));
  EXPECT_EQ(state("item_hot_water"), "");
  EXPECT_TRUE(find(pot)->active_self());

  open_stage(9);
  open_window("w_c_fire_pit3");
  click(pot);
  frames(30);
  EXPECT_EQ(state("item_hot_water"), "AVAILABLE");
  EXPECT_FALSE(find(pot)->active_self());
  EXPECT_FALSE(find(std::string(kPage) + "/c_fire_pit/hot_water")->active_self());
}

TEST_F(CampfireTest, HotWaterWithAFullBarIsKept) {
  open_stage(9);
  for (const char* item : {"item_bacon", "item_salmon", "item_hamaguri", "item_meat", "item_water",
                           "item_net", "item_rantan", "item_fuel", "item_match", "item_hashi"})
    carry(item, false);
  open_window("w_c_fire_pit3");
  const std::string pot = std::string(kShow) + "/w_c_fire_pit3/hot_water";
  click(pot);
  EXPECT_TRUE(says("手上的东西太多了"));
  EXPECT_EQ(state("item_hot_water"), "");
  EXPECT_TRUE(find(pot)->active_self());
  EXPECT_TRUE(find(std::string(kPage) + "/c_fire_pit/hot_water")->active_self());
}

TEST_F(CampfireTest, Stage10WeakFireCrossFade) {
  open_stage(10);
  open_window("w_c_fire_pit2");
  const std::string strong = std::string(kShow) + "/w_c_fire_pit2";
  auto* burning = component<game::w_c_fire_pit2>(strong);
  auto* weak = component<game::w_c_fire_pit4>(strong + "/w_c_fire_pit4");
  ASSERT_NE(burning, nullptr);
  ASSERT_NE(weak, nullptr);
  EXPECT_TRUE(burning->isNight);

  burning->st10FadeOut();
  frames(110);
  EXPECT_TRUE(weak->isShow);
  EXPECT_TRUE(shown(strong + "/w_c_fire_pit4"));
  EXPECT_TRUE(logged("st10FadeOut"));
  EXPECT_TRUE(logged("st10FadeIn"));
  EXPECT_NEAR(component<eng::Image>(strong)->color.a, 0.0f, 0.02f);
  EXPECT_NEAR(component<eng::Image>(strong + "/w_c_fire_pit4")->color.a, 1.0f, 0.02f);

  // Closed while the weak fire shows, and shown again: the weak fire is still up.
  upwin->pop();
  frames(30);
  EXPECT_TRUE(logged("OnHidden"));
  upwin->push("w_c_fire_pit2");
  frames(40);
  EXPECT_TRUE(weak->isShow);
  EXPECT_TRUE(shown(strong + "/w_c_fire_pit4"));

  // Without wood the fire stays weak.
  click(strong + "/w_c_fire_pit4/atari");
  EXPECT_TRUE(says("再不添柴就要灭了"));
  EXPECT_TRUE(weak->isShow);
  dismiss();

  carry("item_cuttree");
  click(strong + "/w_c_fire_pit4/atari");
  EXPECT_EQ(state("item_cuttree"), "USED");
  EXPECT_FALSE(weak->isShow);
  frames(110);
  EXPECT_FALSE(shown(strong + "/w_c_fire_pit4"));
  EXPECT_NEAR(component<eng::Image>(strong)->color.a, 1.0f, 0.02f);
  EXPECT_TRUE(says("添进火堆里"));
}

TEST_F(CampfireTest, DishesRaiseTheCookCountColdWaterDoesNot) {
  open_stage(6);
  auto* attached = game_object()->get_component<game::Stage6>();
  ASSERT_NE(attached, nullptr);
  auto& counter = *attached;
  open_window("w_c_fire_pit3");
  const std::string cooking = std::string(kShow) + "/w_c_fire_pit3";
  struct Case {
    const char* item;
    const char* shown;
    int count;
    const char* line;
  };
  const Case cases[] = {{"item_bacon_sandmaker", "bacon_sandmaker", 1, "三明治锅放上烤网了"},
                        {"item_cold_water", "hot_water", 1, "把装满冷水的饭盒"},
                        {"item_salmon_gas_burner2", "salmon_gas_burner2", 2, "火苗舔着三文鱼"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    carry(c.item);
    click(cooking);
    EXPECT_EQ(state(c.item), "USED");
    EXPECT_TRUE(shown(cooking + "/" + c.shown));
    EXPECT_EQ(counter.CookCount, c.count);
    EXPECT_TRUE(says(c.line));
    dismiss();
    // A dish's line starts its cooking, which closes the window and ends with the cooked dish's
    // lines: the next dish goes on through the window opened again.
    frames(120);
    dismiss();
    if (!shown(cooking)) open_window("w_c_fire_pit3");
  }
  // The clams without their water are refused with a line, and kept.
  carry("item_hamaguri_hangou");
  click(cooking);
  EXPECT_TRUE(says("饭盒里还缺点东西"));
  EXPECT_EQ(counter.CookCount, 2);
}

}  // namespace
}  // namespace areac

namespace areac {
namespace {

class IngredientsTest : public AreaCTest {};

TEST_F(IngredientsTest, EachTapHandsOutTheNextFoodWithTheFirstPiece) {
  open_stage(6);
  open_window("w_c_table_open");
  const std::string box = std::string(kShow) + "/w_c_table_open";
  ASSERT_NE(find(box + "/item_bacon_ingredient"), nullptr);
  auto* piece = component<game::ingredient_piece>(box + "/item_bacon_ingredient");
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->DeleteObjects.size(), 1u);
  // The salmon was taken another way: the next tap skips it and the pieces pair up again.
  state_write("item_salmon", "AVAILABLE");
  engine.destroy(*find(box + "/item_salmon_ingredient"));
  frame();
  click(box + "/get_ingredients");
  frame();
  EXPECT_EQ(state("item_bacon"), "AVAILABLE");
  EXPECT_EQ(find(box + "/item_bacon_ingredient"), nullptr);
  dismiss();
  click(box + "/get_ingredients");
  frame();
  EXPECT_EQ(state("item_hamaguri"), "AVAILABLE");
  EXPECT_EQ(find(box + "/item_hamaguri_ingredient"), nullptr);
  EXPECT_NE(find(box + "/item_meat_ingredient"), nullptr);
}

}  // namespace
}  // namespace areac
