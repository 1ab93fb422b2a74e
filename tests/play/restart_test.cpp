// The game stopped between two stages and started again: a first run of the real executable
// plays stage 1 from the title to its clear and on into the next stage's scene, and the process
// ends there; a second run on the same data folder opens on the title without a first-launch
// import, goes to the stage select, finds stage 1 cleared and stage 2 open, and starts stage 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/play/game_run.h"
#include "tests/support/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kPlayDir = TIVU_PLAY_DIR;

using playtest::GameRun;
using playtest::run_game;

// Stage 1 played to its clear and the next stage's scene: from the title through the stage's
// walkthrough body when it exists, else through the stage-1 script of area A, which starts the
// stage itself and stops in stage 2.
std::vector<std::string> first_run() {
  const fs::path body = kPlayDir / "walkthrough" / "stage1.play";
  if (fs::exists(body)) {
    return {"wait 0.5",
            "expect scene TitleScene",
            "wait 3.2",
            "tap UI/StartBtn",
            "wait scene Game",
            "expect text UI/ChapterWindow/st STAGE 1",
            "include " + body.string(),
            "expect scene Game",
            "expect text UI/ChapterWindow/st STAGE 2"};
  }
  return {"include " + (kPlayDir / "area_a_stage1_tarp.play").string(), "expect scene Game",
          "expect property __StageManager stageno 2"};
}

TEST(RestartBetweenStages, ClearedStagesAreKeptAndTheNextStageIsPlayable) {
  testsupport::TempDir temp;
  const fs::path data = temp.path() / "data";

  GameRun first = run_game(data, "first", first_run());
  ASSERT_TRUE(first.passed) << first.output;
  ASSERT_NE(first.output.find("SyokaiSave"), std::string::npos) << "a first launch";

  GameRun second = run_game(
      data, "second",
      {"frames 2",
       "expect scene TitleScene",
       "expect pref CREATETABLE YES",
       "expect property Title isClear true",
       "wait 3.6",
       "tap UI/StartBtn",
       "wait scene StageSelectScene",
       // Stage 1 shows its clear mark, stage 2 its open mark; stage 3 is locked.
       "expect active StageSelect/SelectBox/Stage01/icon1",
       "expect inactive StageSelect/SelectBox/Stage01/icon2",
       "expect active StageSelect/SelectBox/Stage02/icon2",
       "expect inactive StageSelect/SelectBox/Stage02/icon1",
       "expect inactive StageSelect/SelectBox/Stage03/icon1",
       "expect inactive StageSelect/SelectBox/Stage03/icon2",
       "screenshot restart_stage_select.png",
       "tap StageSelect/SelectBox/Stage02",
       "expect text StageSelect/TODOText 搭帐篷",
       "tap StageSelect/SelectBox/Stage02",
       "wait scene Game",
       "expect property __StageManager stageno 2",
       "expect text UI/ChapterWindow/st STAGE 2",
       "expect text UI/ChapterWindow/ChapterText 搭帐篷",
       // Stage 2 starts from stage 1's replayed end: the tarp pole made at its clear is carried.
       "wait 2.5",
       "expect state item_tarp_pole AVAILABLE",
       "tap UI/ChapterWindow/Tap_area",
       "wait 1.6",
       "expect log ChapterStartSTAGE2",
       "expect active UI/SerifArea"});
  EXPECT_TRUE(second.passed) << second.output;
  EXPECT_EQ(second.output.find("Table 作成"), std::string::npos) << "no second import";
  EXPECT_EQ(second.output.find("SyokaiSave"), std::string::npos) << "no second import";
}

}  // namespace
