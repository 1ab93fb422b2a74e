// Stage start of the stage root: reset and replay, the 2.0 s start gate checked every 0.1 s of
// game time, the stage script "Stage" + n and the area screens' set-up, section 0, the stage
// script's "ScreenOffset" before its first frame, the night pictures from stage 7 on, the texts of
// the chapter card and the header, and the pager callbacks.
#include <gtest/gtest.h>

#include "engine/reflect/dispatch.h"
#include "tests/runtime/stage_fixture.h"

namespace stagetest {
namespace {

// Frames from the load of the scene to the frame in which the stage script is attached: the
// checks run in the loading frame and every 7 frames after; the gate opens in the update of
// frame 128 (2.0 s counted from the loading frame on), so the 19th later check attaches.
constexpr uint64_t kAttachFrame = 133;

TEST_F(StageSceneTest, Stage1StartsAtTheFirstCheckAfterTwoSecondsInOrder) {
  query->UpdObjectData("lamp", "LEFT FROM BEFORE");
  load(1);
  // The first frame: reset and replay (stage 1 replays nothing), texts, no rain.
  EXPECT_EQ(query->GetObjectData("lamp"), "");
  EXPECT_TRUE(root->recieveStageQuery);
  EXPECT_TRUE(logged("Game Start"));
  EXPECT_TRUE(logged("stagenumstagenum === 1"));
  EXPECT_EQ(text("ChapterWindow/st"), "STAGE 1");
  EXPECT_EQ(text("ChapterWindow/ChapterText"), "寻找帐篷材料");
  EXPECT_EQ(text("UIHeader/Terms/Text"), "寻找帐篷材料");
  EXPECT_FALSE(engine.find("Rain", true)->active_self());
  EXPECT_EQ(pager->screen_delegate(), static_cast<game::ScreenDelegate*>(root));
  EXPECT_EQ(upwin->upwin_delegate(), static_cast<game::UpwinDelegate*>(root));
  journal(engine).take();
  pager->currentSection = 2;  // so that showing section 0 can be seen

  for (uint64_t f = 1; f < kAttachFrame; ++f) frame(kFrame);
  EXPECT_FALSE(attached());
  EXPECT_TRUE(journal(engine).take().empty());
  EXPECT_FALSE(director->isGameComplete);

  frame(kFrame);
  ASSERT_TRUE(attached());
  EXPECT_EQ(journal(engine).take(),
            (Lines{"awake Stage1 injected", "InitDataSource A", "OnAttachScript A",
                   "InitDataSource B", "OnAttachScript B", "InitDataSource C", "OnAttachScript C",
                   "InitDataSource D", "OnAttachScript D", "InitDataSource E", "OnAttachScript E",
                   "InitDataSource G", "OnAttachScript G", "ScreenOffset Stage1 section 0"}));
  EXPECT_EQ(director->StageNo, 1);
  EXPECT_EQ(director->StageName, "STAGE1");
  EXPECT_TRUE(director->isGameComplete);
  EXPECT_TRUE(logged("loadSerif === 1"));
  frame(kFrame);
  EXPECT_EQ(journal(engine).take(), (Lines{"start Stage1"}));
}

TEST_F(StageSceneTest, TimeAtScaleZeroDelaysTheStartByExactlyThatTime) {
  load(1);
  for (int f = 1; f < 50; ++f) frame(kFrame);
  engine.time().set_time_scale(0);
  frames(30, kFrame);
  engine.time().set_time_scale(1);
  EXPECT_EQ(run_until_attached(), kAttachFrame + 30);
}

TEST_F(StageSceneTest, AReplaySignalAfterTheGateAttachesAtTheNextCheck) {
  load(1);
  root->recieveStageQuery = false;  // as while a slower sheet source still replays
  for (int f = 1; f < 150; ++f) frame(kFrame);
  EXPECT_FALSE(attached());
  root->recieve_stagequery();
  // Checks run at frames 7k after the load: 154 is the first after the signal.
  EXPECT_EQ(run_until_attached(), 154u);
}

TEST_F(StageSceneTest, EarlierStageScriptsAreRemovedBeforeTheStageStarts) {
  engine.registry().add<Keeper>();
  game_scripts_ = {"Stage0", "Keeper", "Stage49", "Stage1"};
  load(3);
  frame(kFrame);  // the removal takes effect at the end of the loading frame
  std::vector<std::string> left;
  for (auto& c : root->object().components()) left.push_back(c->class_name());
  EXPECT_EQ(left, (Lines{"Keeper", "Game"}));
  // Stage 3: the earlier stages are replayed, and it rains.
  EXPECT_EQ(query->GetObjectData("key"), "AVAILABLE");
  EXPECT_TRUE(engine.find("Rain", true)->active_self());
  EXPECT_EQ(run_until_attached(), kAttachFrame);
  EXPECT_EQ(text("UIHeader/Terms/Text"), "找到柴火");
}

TEST_F(StageSceneTest, NightPicturesAreLaidFromStage7AfterScreenOffset) {
  windows_ = {{0, "w_a_car"}, {5, "w_f_room"}, {6, "w_g_tent"}};
  night_ = {{"w_a_car", named_sprite("night_a")},
            {"w_missing", named_sprite("night_x")},
            {"w_g_tent", named_sprite("night_g")},
            {"w_f_room", named_sprite("night_f")}};
  auto sprite = [this](const char* path) {
    return engine.find(path, true)->get_component<eng::Image>()->sprite->name;
  };
  for (int stage : {6, 7, 13}) {
    SCOPED_TRACE(stage);
    std::string at_offset;
    journal(engine).once("ScreenOffset Stage" + std::to_string(stage) + " section 0",
                         [&] { at_offset = sprite("UPWindow/UpWindow/Hiddens/WinA/w_a_car"); });
    load(stage);
    run_until_attached();
    const bool night_stage = stage >= 7;
    EXPECT_EQ(at_offset, "day");
    EXPECT_EQ(sprite("UPWindow/UpWindow/Hiddens/WinA/w_a_car"), night_stage ? "night_a" : "day");
    EXPECT_EQ(sprite("UPWindow/UpWindow/Hiddens/WinF/w_f_room"), night_stage ? "night_f" : "day");
    EXPECT_EQ(sprite("UPWindow/UpWindow/Hiddens/WinG/w_g_tent"), "day");  // never the tent's group
    EXPECT_TRUE(engine.find("UPWindow/UpWindow/Hiddens/WinA/w_a_car/obj1", true)->active_self());
    EXPECT_EQ(engine.find("UPWindow/UpWindow/Hiddens/WinA/w_a_car/obj2", true)->active_self(),
              !night_stage);
    EXPECT_EQ(engine.find("UPWindow/UpWindow/Hiddens/WinA/w_a_car/obj3", true)->active_self(),
              !night_stage);
  }
}

TEST_F(StageSceneTest, AStageWithoutItsScriptStillSetsUpTheAreaScreens) {
  load(2);
  frames(static_cast<int>(kAttachFrame), kFrame);
  EXPECT_TRUE(logged("Game: no stage script class Stage2"));
  EXPECT_EQ(director->StageNo, 0);
  EXPECT_FALSE(director->isGameComplete);
  EXPECT_FALSE(logged("loadSerif"));
  Lines seen = journal(engine).take();
  EXPECT_EQ(seen.size(), 12u);  // six area scripts, two calls each
  EXPECT_EQ(seen.front(), "InitDataSource A");
  EXPECT_EQ(pager->currentSection, 0);
}

TEST_F(StageSceneTest, WithoutAStageManagerNoStageStarts) {
  query->UpdObjectData("lamp", "KEPT");
  load(std::nullopt);
  frames(200, kFrame);
  EXPECT_TRUE(logged("Game: no StageManager in the loaded scenes; no stage starts"));
  EXPECT_EQ(query->GetObjectData("lamp"), "KEPT");
  EXPECT_TRUE(journal(engine).take().empty());
  EXPECT_EQ(text("UIHeader/Terms/Text"), "scene text");
}

TEST_F(StageSceneTest, TheInstallerBindsEveryIdBeforeTheScriptsWake) {
  load(1);
  const eng::Injector& bindings = engine.active_injector();
  auto bound = [&](const char* id) -> eng::Object* {
    const eng::Value* value = bindings.lookup(id);
    return value ? value->object() : nullptr;
  };
  EXPECT_EQ(bound("gameController"), director);
  EXPECT_EQ(bound("upitemController"), upitem);
  EXPECT_EQ(bound("QueryManager"), query);
  EXPECT_EQ(bound("UpWindow"), engine.find("UPWindow/UpWindow", true));
  EXPECT_EQ(bound("c_fire_pit"),
            engine.find("Screen/Content/C/c_fire_pit")->get_component<c_fire_pit>());
  ASSERT_NE(bindings.lookup("bgmManager"), nullptr);
  EXPECT_EQ(bound("bgmManager"), nullptr);  // no music holder in this test
  ASSERT_NE(bindings.lookup("Screens"), nullptr);
  ASSERT_EQ(bindings.lookup("Screens")->list().size(), 1u);
  EXPECT_EQ(bindings.lookup("Screens")->list()[0].object(), engine.find("Screen"));
  // The root's fields are filled from them.
  EXPECT_EQ(root->screenController.get(), pager);
  EXPECT_EQ(root->serifController.get(), serif);
  EXPECT_EQ(root->Screens.size(), 1u);
  EXPECT_NE(root->StageQuery.get(), nullptr);
}

TEST_F(StageSceneTest, PagerCallbacksSetTheCurrentAreaAndItsCaption) {
  load(1);
  journal(engine).take();
  struct Case {
    int section;
    int index;
    const char* screen;   // current screen of the window stack afterwards
    const char* caption;  // the area label afterwards
  };
  const Case cases[] = {
      {0, 2, "C", "正面"},   {1, 0, "E", "水池"}, {0, 7, "E", "水池"},  // outside the settings
      {0, -1, "E", "水池"},  {1, 1, "E", "水池"},                       // no rule for that row
      {3, 0, "G", "帐篷内"},
  };
  for (const Case& c : cases) {
    pager->currentSection = c.section;
    root->OnEndTransMove(*pager, c.index);
    EXPECT_EQ(upwin->currentScreen, c.screen) << c.section << "/" << c.index;
    EXPECT_EQ(text("map/Text"), c.caption) << c.section << "/" << c.index;
  }
  pager->currentSection = 3;
  root->OnCompleteMove(*pager, 0);
  pager->currentSection = 2;
  root->OnCompleteMove(*pager, 0);  // page F has no area script
  pager->currentSection = 0;
  root->OnCompleteMove(*pager, 9);
  root->OnCompleteMove(*pager, 1);
  EXPECT_EQ(journal(engine).take(), (Lines{"OnShowScreen G", "OnShowScreen B"}));
}

TEST_F(StageSceneTest, RefWinReadsTheWindowGroupsByName) {
  load(1);
  EXPECT_EQ(root->RefWin(0).get(), upwin->WinA.get());
  EXPECT_EQ(root->RefWin(6).get(), engine.find("UPWindow/UpWindow/Hiddens/WinG", true));
  EXPECT_EQ(root->RefWin(7), nullptr);
  EXPECT_EQ(root->RefWin(-1), nullptr);
  // By name, as the stage scripts reach it.
  eng::CallResult by_name = eng::call(*root, "RefWin", {2});
  ASSERT_TRUE(by_name.done());
  EXPECT_EQ(by_name.value.object(), upwin->WinC.get());
}

}  // namespace
}  // namespace stagetest
