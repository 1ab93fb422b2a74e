// The code locks of areas A to C whose openers lie outside area C's content: the briefcase, the
// toolbox over its close-up (with no stale window left after its rename) and the tent entrance
// pushed by screen C's "next" in stage 11. Each is refused before its precondition.
#include <gtest/gtest.h>

#include "engine/assets/sprites.h"
#include "runtime/lockpanel/input_box.h"
#include "stages/area_c/c_screen.h"
#include "tests/stages/area_c/area_c_fixture.h"

namespace areac {
namespace {

// An area screen on pages A and B, so that pushes there wait for a started screen.
class AreaStandIn : public game::ABCDEFG {
  ENGINE_CLASS(AreaStandIn, game::ABCDEFG)

 public:
  void OnShowScreen() override {}
};

class LockTest : public AreaCTest {
 protected:
  LockTest() {
    // The symbols the locks load by address key.
    auto& sprites = engine.service<eng::Sprites>();
    for (const char* key : {"st8_Blue", "st8_Red", "st8_Yellow", "TBK1", "TBK2", "TBK3", "st11_1",
                            "st11_2", "st11_3", "st11_4", "st11_5"})
      sprites.add_address(key, key);
  }
  void stand_in(const char* page) {
    eng::SceneObject* screen = find(std::string("UI/Screen/Content/") + page);
    if (!screen->get_component<game::ABCDEFG>()) screen->add_component<AreaStandIn>();
    frame();
  }
  // Presses position k+1 code[k] times, then waits past the panel's 1.0 s.
  void enter(const std::string& window, const std::vector<int>& code) {
    for (size_t k = 0; k < code.size(); ++k)
      for (int i = 0; i < code[k]; ++i) click(window + "/input" + std::to_string(k + 1));
    frames(70);
  }
  std::vector<std::string> shown_windows() {
    std::vector<std::string> names;
    for (const auto& child : find(kShow)->children()) names.push_back(child->name());
    return names;
  }
};

TEST_F(LockTest, BriefcaseOpensWithTheMemoCarried) {
  open_stage(3);
  stand_in("A");
  upwin->setCurrentScreen("A");
  upwin->push("w_a_briefcase_inputbox");
  frames(40);
  const std::string lock = std::string(kShow) + "/w_a_briefcase_inputbox";
  ASSERT_NE(find(lock), nullptr);
  // Yellow, blue, red, red, yellow as values 2, 0, 1, 1, 2.
  enter(lock, {2, 0, 1, 1, 2});
  EXPECT_EQ(state("a_briefcase_inputbox"), "");
  EXPECT_NE(find(lock), nullptr);
  state_write("item_memo_shink", "AVAILABLE");
  enter(lock, {3});  // a full turn of the first position: the same entry again
  EXPECT_EQ(state("a_briefcase_inputbox"), "OPEN");
  EXPECT_TRUE(shown_windows().empty());
}

TEST_F(LockTest, ToolboxOpensOverItsCloseUpAndLeavesOneWindowByItsName) {
  open_stage(2);
  stand_in("B");
  carry("item_toolbox", false);
  upwin->push("b_toolbox_inputbox", "w_", true, "", std::string("B"));
  frames(40);
  const std::string lock = std::string(kShow) + "/w_b_toolbox_inputbox";
  ASSERT_NE(component<game::InputBox>(lock), nullptr);
  const std::vector<int> code{0, 1, 2, 2, 1, 0};
  enter(lock, code);
  EXPECT_EQ(state("b_toolbox_inputbox"), "");
  state_write("item_car_key2", "USED");
  enter(lock, {3});
  EXPECT_EQ(state("b_toolbox_inputbox"), "OPEN");
  EXPECT_EQ(state("item_toolbox"), "USED");
  EXPECT_EQ(state("item_toolbox_open"), "AVAILABLE");
  EXPECT_TRUE(shown_windows().empty());
  EXPECT_NE(find("UPWindow/UpWindow/Hiddens/WinB/w_b_toolbox_inputbox_close"), nullptr);
  dismiss();

  // The next push of the name shows the opened toolbox alone; one pop closes it.
  upwin->push("b_toolbox_inputbox", "w_", true, "", std::string("B"));
  frames(40);
  EXPECT_EQ(shown_windows(), (std::vector<std::string>{"w_b_toolbox_inputbox"}));
  EXPECT_EQ(component<game::InputBox>(lock), nullptr);
  EXPECT_EQ(upwin->LIFO.size(), 1u);
  upwin->pop();
  frames(40);
  EXPECT_TRUE(shown_windows().empty());
  EXPECT_TRUE(upwin->LIFO.empty());
}

TEST_F(LockTest, TentEntranceFromTheNextButtonInStage11) {
  open_stage(11);
  auto* screen = component<game::C>(kPage);
  ASSERT_NE(screen, nullptr);
  upwin->setCurrentScreen("C");
  EXPECT_FALSE(screen->ShouldMove());
  frames(40);
  const std::string lock = std::string(kShow) + "/w_c_tent_entrance_key_inputbox";
  ASSERT_NE(find(lock), nullptr);
  // Star, cloud, sun, moon: slots 0, 3, 2, 1.
  enter(lock, {0, 3, 2, 1});
  EXPECT_EQ(state("c_tent_entrance_key_inputbox"), "");
  state_write("item_tablet", "AVAILABLE");
  enter(lock, {0, 5});
  EXPECT_EQ(state("c_tent_entrance_key_inputbox"), "OPEN");
  EXPECT_TRUE(find(std::string(kPage) + "/c_tent_open")->active_self());
  EXPECT_FALSE(find(std::string(kPage) + "/c_tent_key")->active_self());
  EXPECT_TRUE(says("咔哒一声"));
  dismiss();

  // A later stage's start hands the lock "OPEN": the tent shows open, with no line; the tent
  // may be entered, without rain.
  open_stage(12);
  eng::send_to_all(*find(std::string(kWinC) + "/w_c_tent_entrance_key_inputbox"), "Init",
                   {eng::Value(std::string("OPEN"))});
  frames(3);
  EXPECT_FALSE(says("咔哒一声", 30));
  EXPECT_TRUE(find(std::string(kPage) + "/c_tent_open")->active_self());
  EXPECT_FALSE(find(std::string(kPage) + "/c_tent_key")->active_self());
  EXPECT_TRUE(component<game::C>(kPage)->ShouldMove());
}

TEST_F(LockTest, TentRuleBeforeStage11) {
  open_stage(10);
  upwin->setCurrentScreen("C");
  EXPECT_FALSE(component<game::C>(kPage)->ShouldMove());
  EXPECT_TRUE(says("帐篷里还不用进去"));
  EXPECT_TRUE(shown_windows().empty());
}

}  // namespace
}  // namespace areac
