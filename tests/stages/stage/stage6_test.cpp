// Stage 6 through the shipped stage scene: the dish-order phrase filled into the dialogue, the
// cooking sequence of a dish, the count's block, the second gas burner.
#include <gtest/gtest.h>

#include "frontend/ui/my_fade.h"
#include "runtime/stage/controllers/serif_controller.h"
#include "stages/area_c/hand_limit.h"
#include "stages/area_c/w_c_fire_pit3.h"
#include "stages/stage/stage6.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace stagescripts {
namespace {

class Stage6Test : public StageScriptTest {
 protected:
  void SetUp() override {
    start(6);
    stage = dynamic_cast<game::Stage6*>(script);
    ASSERT_NE(stage, nullptr);
  }
  // The shipped cooking window, parked in WinC, with the bacon on the net.
  eng::SceneObject& cooking_window() {
    auto* window = component<game::w_c_fire_pit3>("UPWindow/UpWindow/Hiddens/WinC/w_c_fire_pit3");
    EXPECT_NE(window, nullptr);
    eng::SceneObject* dish = window ? window->bacon_sandmaker.get() : nullptr;
    EXPECT_NE(dish, nullptr);
    dish->set_active(true);
    return *dish;
  }
  void add_icon(const std::string& id) {
    if (find("UI/Itembox/Hiddenbox/" + id)) return;
    auto& icon = engine.create_object(id, find("UI/Itembox/Hiddenbox"));
    icon.add_component<eng::Image>();
    icon.add_component<eng::Button>();
  }
  // The box that holds the icon `id`, -1 when none does.
  int box_of(const std::string& id) const {
    for (int i = 0; i < game::ItemController::kBoxCount; ++i)
      if (find("UI/Itembox/box" + std::to_string(i) + "/" + id)) return i;
    return -1;
  }
  int first_empty_box() const {
    for (int i = 0; i < game::ItemController::kBoxCount; ++i)
      if (find("UI/Itembox/box" + std::to_string(i))->child_count() == 0) return i;
    return -1;
  }
  game::Stage6* stage = nullptr;
};

TEST_F(Stage6Test, ThePlaceholderBecomesThePhraseOfTheCount) {
  struct Case {
    int count;
    const char* line;
  };
  for (const Case& c : {Case{0, "培根，牛排。"}, Case{1, "第1道就做培根，第1道就做牛排。"},
                        Case{2, "第2道就做培根，第2道就做牛排。"}, Case{3, "第3道就做培根，第3道就做牛排。"},
                        Case{4, "最后就做培根，最后就做牛排。"}, Case{5, "培根，牛排。"}}) {
    stage->CookCount = c.count;
    director->SerifShow("STAGE6_菜单");
    EXPECT_TRUE(dialogue_shows(c.line)) << "count " << c.count;
    close_dialogue();
  }
}

TEST_F(Stage6Test, ABlockWithoutThePlaceholderIsLeftAlone) {
  stage->CookCount = 2;
  director->SerifShow("STAGE6_調理後");
  EXPECT_TRUE(dialogue_shows("大家开饭啦。"));
}

TEST_F(Stage6Test, TheCountsBlockAndTheAfterCookingBlock) {
  stage->CookCount = 3;
  send("CheckCookCount");
  EXPECT_TRUE(dialogue_shows("做好三道菜了。"));
  close_dialogue();
  send("CompleteCook");
  EXPECT_TRUE(dialogue_shows("大家开饭啦。"));
}

TEST_F(Stage6Test, CookingBlocksTapsFadesTakesTheDishOffAndGivesTheCookedDish) {
  eng::Ref<eng::SceneObject> dish(&cooking_window());
  add_icon("item_cooked_bacon");
  // A full bar but for the box the dish left when it went on the net (the stage starts with the
  // things the earlier stages left carried).
  const int fillers = game::ItemController::kBoxCount - 1 - static_cast<int>(game::carried_icons(*items));
  for (int i = 0; i < fillers; ++i) add_icon("filler" + std::to_string(i));
  for (int i = 0; i < fillers; ++i) items->ItemGet("filler" + std::to_string(i), {}, false);
  frame();
  const int free_box = first_empty_box();
  ASSERT_GE(free_box, 0);
  send("CookBacon");
  EXPECT_TRUE(shown("UI/DenyScreen")) << "taps are blocked at once";
  frames(42);
  EXPECT_TRUE(dish->active_self()) << "the dish stays on the fire during the wait";
  // 0.8 s, then about 15 frames to dark and 15 back.
  frames(50);
  ASSERT_TRUE(dish);
  EXPECT_FALSE(dish->active_self());
  EXPECT_FALSE(shown("UI/DenyScreen"));
  EXPECT_EQ(box_of("item_cooked_bacon"), free_box);
  EXPECT_FALSE(stage->MyFade->object().active_self());
}

TEST_F(Stage6Test, WithoutTheOverlayCookingStillEnds) {
  eng::Ref<eng::SceneObject> dish(&cooking_window());
  add_icon("item_cooked_bacon");
  stage->MyFade = nullptr;
  const int free_box = first_empty_box();
  send("CookBacon");
  frames(60);
  EXPECT_FALSE(dish->active_self());
  EXPECT_EQ(box_of("item_cooked_bacon"), free_box);
  EXPECT_TRUE(logged("Stage6: no fade overlay; item_cooked_bacon is given without the fade"));
}

TEST_F(Stage6Test, GetGasGivesTheSecondBurner) {
  add_icon(game::Stage6::kGasBurner);
  const int free_box = first_empty_box();
  send("GetGas");
  frame();
  EXPECT_EQ(box_of(game::Stage6::kGasBurner), free_box);
}

}  // namespace
}  // namespace stagescripts
