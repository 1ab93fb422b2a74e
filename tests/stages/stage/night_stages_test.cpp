// The night stages 7 to 13 through the shipped stage scene: where each starts, its first-frame
// steps and its stage events (moves under a fade, the weak fire, the tablet, the candle, bed and
// the ending).
#include <gtest/gtest.h>

#include "engine/assets/sprites.h"
#include "frontend/ui/my_fade.h"
#include "runtime/data/query_manager.h"
#include "stages/area_b/w_item_tablet.h"
#include "stages/area_c/w_c_fire_pit2.h"
#include "stages/stage/night_stages.h"
#include "tests/stages/stage/stage_scripts_fixture.h"

namespace stagescripts {
namespace {

// Stands in for the tent's colour candle, which stage 13 lights by name.
class w_g_color_candle : public eng::Behaviour {
  ENGINE_CLASS(w_g_color_candle, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<w_g_color_candle>& c) {
    c.op("Torch", &w_g_color_candle::Torch)
        .field("CandleSprites", &w_g_color_candle::CandleSprites);
  }
  // The scene's candle frames, kept so the shipped window loads onto this stand-in.
  std::vector<eng::SpritePtr> CandleSprites;
  // Only counts the calls, which lets a test tell a second lighting from the first.
  void Torch() { ++torches; }
  int torches = 0;
};

class NightStageTest : public StageScriptTest {
 protected:
  NightStageTest() {
    engine.registry().replace<w_g_color_candle>();
  }
  // A window in an area's group, as the area content brings it (the scene may already hold it).
  eng::SceneObject& window(const std::string& group, const std::string& name) {
    // The group must already exist in the scene, as holder is used at once. A child that is found
    // is reused, which avoids two windows of one name in the group.
    eng::SceneObject* holder = find("UPWindow/UpWindow/Hiddens/" + group);
    if (eng::SceneObject* there = holder->find_child(name)) return *there;
    return engine.create_object(name, holder);
  }
};

TEST_F(NightStageTest, WhereEachNightStageStarts) {
  start(9);
  frames(10);
  EXPECT_EQ(pager->currentSection, 0);
  EXPECT_EQ(view_row(), 3);
  start(12);
  frames(5);
  EXPECT_EQ(pager->currentSection, 3);
  ASSERT_NE(director->rainprefab2d.get(), nullptr);
  EXPECT_EQ(director->rainprefab2d->rect().scale.x, 0) << "the rain is hidden";
  start(13);
  frames(5);
  EXPECT_EQ(pager->currentSection, 3);
}

TEST_F(NightStageTest, StageEightAsksForTheCoffeeMill) {
  start(8);
  send("OyuGet");
  EXPECT_TRUE(dialogue_shows("要找到磨豆机。"));
}

TEST_F(NightStageTest, StageNineGoesToTheCarAndToTheBoardUnderAFade) {
  start(9);
  frames(10);
  send("GoToCar");
  // Fourteen frames fall inside the fade, so the row is still 3. dialogue_shows then steps on
  // until the line appears, and by that time the row must be 1.
  frames(14);
  EXPECT_EQ(view_row(), 3) << "the move waits for full dark";
  EXPECT_TRUE(dialogue_shows("车门锁着。"));
  EXPECT_EQ(view_row(), 1);
  close_dialogue();
  send("GoToBoard");
  EXPECT_TRUE(dialogue_shows("来到留言板前。"));
  EXPECT_EQ(pager->currentSection, 1);
  close_dialogue();
  // The memo window has to be in its group before WatchBoard, which is expected to bring it under
  // Show.
  window("WinE", "w_e_memo");
  show_area("E");
  send("WatchBoard");
  frame();
  EXPECT_TRUE(shown("UPWindow/UpWindow/Show/w_e_memo"));
}

TEST_F(NightStageTest, StageTenWeakensTheFireItFoundAtItsFirstFrame) {
  start(10);
  auto* stage = dynamic_cast<game::Stage10*>(script);
  ASSERT_NE(stage, nullptr);
  // Compared before st10Start, while the window is still parked in WinC; once it is shown its path
  // lies under Show and this lookup would no longer match.
  EXPECT_EQ(stage->FirePit.get(),
            component<game::w_c_fire_pit2>("UPWindow/UpWindow/Hiddens/WinC/w_c_fire_pit2"));
  show_area("C");
  send("st10Start");
  frame();
  EXPECT_TRUE(shown("UPWindow/UpWindow/Show/w_c_fire_pit2"));
  EXPECT_TRUE(dialogue_shows("火变小了。"));
  send("st10Fadeout");
  // The absent log line is the evidence that the fade-out found its window.
  EXPECT_FALSE(logged("Stage10: no w_c_fire_pit2 in WinC"));
}

TEST_F(NightStageTest, StageTenShowsTheCampfireWhenItsOpeningEndsInTheKitchen) {
  start(10);
  frames(10);
  // Unlike the test above, no show_area("C") comes first: the view is on row 3, and st10Start
  // itself has to bring it to row 2 before the window can show.
  ASSERT_EQ(view_row(), 3) << "the stage opens on the kitchen";
  send("st10Start");
  frame();
  EXPECT_EQ(view_row(), 2) << "screen C, the campfire";
  EXPECT_TRUE(shown("UPWindow/UpWindow/Show/w_c_fire_pit2"));
  EXPECT_TRUE(dialogue_shows("火变小了。"));
  close_dialogue();
  upwin->pop();
  frame();
  EXPECT_NE(find("UPWindow/UpWindow/Hiddens/WinC/w_c_fire_pit2"), nullptr)
      << "the window goes back to its own group";
}

TEST_F(NightStageTest, StageElevenPowersAndTakesTheTablet) {
  start(11);
  eng::SceneObject* tablet = find("UPWindow/UpWindow/Hiddens/WinB/w_b_car_door/item_tablet");
  ASSERT_NE(tablet, nullptr);
  auto* power = tablet->get_component<game::w_item_tablet>();
  ASSERT_NE(power, nullptr);
  // A sprite with a known name, so that the effect of powerOn can be read from the image's sprite
  // name.
  power->PowerOnSprite = engine.service<eng::Sprites>().sprite("tablet_on");
  // The Ref turns false once the object is destroyed, which is how the removal is checked. The raw
  // tablet pointer must not be used after getTablet.
  eng::Ref<eng::SceneObject> kept(tablet);
  send("powerOn");
  EXPECT_EQ(tablet->get_component<eng::Image>()->sprite->name, "tablet_on");
  send("getTablet");
  frame();
  EXPECT_FALSE(kept);
  // Stages 1 to 10 leave car key 3 in the first box (the full-moon box of stage 12 takes it).
  EXPECT_NE(find("UI/Itembox/box0/item_car_key3"), nullptr);
  EXPECT_NE(find("UI/Itembox/box1/item_tablet"), nullptr);
}

TEST_F(NightStageTest, StageTwelveClosesEverythingWhileDarkThenEndsTheBook) {
  start(12);
  window("WinG", "w_g_bag");
  show_area("G");
  // Puts a window on the stack first; without it, the empty LIFO at the end would prove nothing.
  upwin->push("w_g_bag");
  frame();
  send("ReadBook");
  EXPECT_TRUE(dialogue_shows("书读完了。"));
  EXPECT_TRUE(upwin->LIFO.empty());
}

TEST_F(NightStageTest, StageThirteenLightsTheCandleShownOrParked) {
  start(13);
  auto& candle = window("WinG", "w_g_color_candle");
  // This local hides the fixture's script, which is the stage's own, for the rest of the test. The
  // candle may come from the scene with the component or be newly made without it, so it is added
  // only when absent.
  auto* script = candle.get_component<w_g_color_candle>();
  if (!script) script = &candle.add_component<w_g_color_candle>();
  send("LightUpFire");
  EXPECT_EQ(script->torches, 1) << "parked in WinG";
  show_area("G");
  send("LightUpOpen");
  frame();
  auto* query = engine.find_component<game::QueryManager>(true);
  ASSERT_NE(query, nullptr);
  // The state is compared only when the data holds this key, since the test does not create it.
  if (query->GetObjectDataAll().count("g_torch_candle")) {
    EXPECT_EQ(query->GetObjectData("g_torch_candle"), "TORCH");
  }
  ASSERT_TRUE(shown("UPWindow/UpWindow/Show/w_g_color_candle"));
  // The candle now sits under Show instead of WinG. The count going from 1 to 2 proves that the
  // same object is found in both places and lit once per call.
  send("LightUpFire");
  EXPECT_EQ(script->torches, 2) << "shown";
  send("LightUpClose");
  frame();
  EXPECT_FALSE(shown("UPWindow/UpWindow/Show/w_g_color_candle"));
}

TEST_F(NightStageTest, StageThirteenGoesToBedAtOnceInTheTentElseAfterAFade) {
  start(13);
  frames(5);
  ASSERT_EQ(pager->currentSection, 3);
  send("AreaCheck");
  frame();
  EXPECT_TRUE(shown("UI/SerifArea"));
  // The short limit of 3 leaves no room for a fade, so the line has to come almost at once.
  EXPECT_TRUE(dialogue_shows("该睡觉了。", 3)) << "no fade in the tent";

  start(13);
  frames(5);
  // Leaves the tent's section 3 for section 0, which selects the other branch: ten frames later
  // there is still no dialogue, and when the line comes the view is back on 3.
  pager->ScrollSnapReload(0);
  frames(5);
  send("AreaCheck");
  frames(10);
  EXPECT_FALSE(shown("UI/SerifArea")) << "the block waits for the fade";
  EXPECT_TRUE(dialogue_shows("该睡觉了。"));
  EXPECT_EQ(pager->currentSection, 3);
}

TEST_F(NightStageTest, StageThirteenEndSetsTheFlagBeforeTheEnding) {
  // The ending's scene must be known to the loader before End asks for it.
  testsupport::add_shipped_scene(engine.service<eng::SceneLoader>(), "EndingScene");
  start(13);
  send("End");
  auto* query = engine.find_component<game::QueryManager>(true);
  ASSERT_NE(query, nullptr);
  // Read with no frame stepped since End, so the flag has to be set within the call itself and not
  // by the later scene change.
  EXPECT_EQ(query->GetStageClearFlg(13), 1);
  // Stops as soon as the ending is active; 200 frames is only the upper bound, and the check after
  // the loop reports a change that never came.
  for (int i = 0; i < 200 && engine.active_scene_name() != "EndingScene"; ++i) frame();
  EXPECT_EQ(engine.active_scene_name(), "EndingScene");
}

}  // namespace
}  // namespace stagescripts
