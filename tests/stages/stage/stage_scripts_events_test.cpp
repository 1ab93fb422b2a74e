// The stage events of stages 1 to 5 through the shipped stage scene: the keeper's block, the tarp
// window closed, the firewood's close-up and the chopsticks, the table window, the "FadeView"
// darkened and dropped, and the translucent clear of stages 4 and 5.
#include <gtest/gtest.h>

#include "frontend/ui/my_fade.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "stages/area_c/w_c_fire_pit.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace stagescripts {
namespace {


class StageEventTest : public StageScriptTest {
 protected:
  // A window of area C as the area content brings it, with page C's screen started.
  eng::SceneObject& window(const std::string& name) {
    show_area("C");
    return engine.create_object(name, find("UPWindow/UpWindow/Hiddens/WinC"));
  }
  float alpha(const std::string& path) const {
    auto* image = component<eng::Image>(path);
    return image ? image->color.a : -1.0f;
  }
  // The result of a translucent clear: the result window shown over the stage's last picture.
  void expect_translucent_result() {
    EXPECT_TRUE(shown("UI/ResultWindow"));
    EXPECT_FALSE(component<eng::Image>("UI/ResultWindow/bg")->enabled());
    EXPECT_FLOAT_EQ(alpha("UI/ResultWindow"), 0.2f);
    EXPECT_FALSE(shown("UI/SerifArea"));
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"SerifAreaCloseEvent"}));
  }
};

TEST_F(StageEventTest, StageOneEndLogsTheDirectorAndStartsTheKeepersBlock) {
  start(1);
  ASSERT_EQ(send("End"), 1);
  EXPECT_TRUE(logged("gameController = GameController (GameController)"));
  EXPECT_TRUE(dialogue_shows("神社的人在入口。"));
}

TEST_F(StageEventTest, StageTwoClosesTheTopWindowWhenTheTarpIsUp) {
  start(2);
  window("w_c_tarp_ground");
  upwin->push("w_c_tarp_ground");
  ASSERT_TRUE(shown("UPWindow/UpWindow/Show/w_c_tarp_ground"));
  send("OnCompleteTarp");
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(shown("UPWindow/UpWindow/Show/w_c_tarp_ground"));
}

TEST_F(StageEventTest, StageFourGivesTheChopsticksFromTheFirewoodsCloseUp) {
  start(4);
  // The content the events work on: the shipped firewood's view with the chopsticks, the shipped
  // campfire window of area C open, the chopsticks' icon in the pool.
  eng::SceneObject* firewood = find("UpItem/UpItem/Hiddens/item_firewood2");
  ASSERT_NE(firewood, nullptr);
  eng::Ref<eng::SceneObject> hashi(firewood->find_child("hashi"));
  eng::Ref<game::w_c_fire_pit> fire_pit(
      component<game::w_c_fire_pit>("UPWindow/UpWindow/Hiddens/WinC/w_c_fire_pit"));
  upwin->setCurrentScreen("C");
  upwin->push("w_c_fire_pit");
  auto& icon = engine.create_object("item_hashi", find("UI/Itembox/Hiddenbox"));
  icon.add_component<eng::Image>();
  icon.add_component<eng::Button>();
  frame();

  send("End1");
  EXPECT_TRUE(shown("UpItem/UpItem/Show/item_firewood2"));
  EXPECT_FALSE(shown("UpItem/UpItem/Close"));
  send("Event1");
  EXPECT_TRUE(logged("dddd"));
  EXPECT_TRUE(shown("UpItem/UpItem/Close"));

  ASSERT_TRUE(shown("UPWindow/UpWindow/Show/w_c_fire_pit"));
  send("EventGetItemHashi");
  ASSERT_TRUE(hashi);
  EXPECT_FALSE(hashi->active_self());
  ASSERT_TRUE(fire_pit);
  EXPECT_TRUE(fire_pit->isHasiGet);
  EXPECT_TRUE(carried("item_hashi"));
  EXPECT_TRUE(items->isCompleteInit);
  EXPECT_TRUE(dialogue_shows("拿到了筷子。")) << "the chopsticks' block replaces the get line";
}

TEST_F(StageEventTest, StageFourChopsticksGoOnWithoutTheCampfireWindow) {
  start(4);
  auto& icon = engine.create_object("item_hashi", find("UI/Itembox/Hiddenbox"));
  icon.add_component<eng::Image>();
  icon.add_component<eng::Button>();
  send("EventGetItemHashi");
  EXPECT_TRUE(logged("Stage4: no UpItem/UpItem/Show/item_firewood2/hashi"));
  EXPECT_TRUE(logged("Stage4: no w_c_fire_pit.isHasiGet on UPWindow/UpWindow/Show/w_c_fire_pit"));
  EXPECT_TRUE(carried("item_hashi"));
  EXPECT_TRUE(dialogue_shows("拿到了筷子。"));
}

TEST_F(StageEventTest, StageFourEndTwoClearsTranslucentlyWithoutTheEscapeMessage) {
  start(4);
  send("End2");
  frame();
  expect_translucent_result();
  EXPECT_TRUE(query->GetStageClearFlg(4) == 1);
  engine.advance(1.5);  // the result's fade-in leaves the switched-off picture off
  EXPECT_FALSE(component<eng::Image>("UI/ResultWindow/bg")->enabled());
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"SerifAreaCloseEvent"}));
}

TEST_F(StageEventTest, StageFiveOpensAndClosesTheTableWindow) {
  start(5);
  window("w_c_table");
  send("Start1");
  EXPECT_TRUE(shown("UPWindow/UpWindow/Show/w_c_table"));
  send("Start2");
  EXPECT_TRUE(upwin->LIFO.empty());
  EXPECT_FALSE(shown("UPWindow/UpWindow/Show/w_c_table"));
}

TEST_F(StageEventTest, StageFiveDarkensTheFadeViewThenStartsTheToolsBlock) {
  start(5);
  ASSERT_FALSE(shown("UI/FadeView"));
  send("End3");
  EXPECT_TRUE(shown("UI/FadeView"));
  engine.step_frames(60);
  EXPECT_GT(alpha("UI/FadeView"), 0.4f);
  EXPECT_LT(alpha("UI/FadeView"), 0.8f);
  EXPECT_NE(component<game::myFade>("UI/FadeView"), nullptr);
  EXPECT_FALSE(shown("UI/SerifArea"));
  engine.step_frames(45);
  // Opaque: the fade script is gone, the image stays dark and the block plays.
  EXPECT_EQ(component<game::myFade>("UI/FadeView"), nullptr);
  EXPECT_FLOAT_EQ(alpha("UI/FadeView"), 1.0f);
  EXPECT_TRUE(dialogue_shows("准备好了厨具。", 1));
  engine.step_frames(30);
  EXPECT_FLOAT_EQ(alpha("UI/FadeView"), 1.0f);
}

TEST_F(StageEventTest, StageFiveEndTwoDropsTheFadeViewAndClearsTranslucently) {
  start(5);
  send("End3");
  engine.step_frames(110);
  ASSERT_FLOAT_EQ(alpha("UI/FadeView"), 1.0f);
  probe->heard.clear();
  send("End2");
  frame();
  expect_translucent_result();
  engine.step_frames(50);
  ASSERT_NE(find("UI/FadeView"), nullptr);
  EXPECT_GT(alpha("UI/FadeView"), 0.3f);
  EXPECT_LT(alpha("UI/FadeView"), 0.7f);
  engine.step_frames(60);
  EXPECT_EQ(find("UI/FadeView"), nullptr) << "destroyed once clear";
  EXPECT_TRUE(shown("UI/ResultWindow"));
}

TEST_F(StageEventTest, StageFiveEndTwoClearsWhenTheFadeViewIsGone) {
  start(5);
  engine.destroy(*find("UI/FadeView"));
  frame();
  send("End2");
  frame();
  expect_translucent_result();
  EXPECT_TRUE(query->GetStageClearFlg(5) == 1);
}

}  // namespace
}  // namespace stagescripts
