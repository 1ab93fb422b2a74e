// The dialogue over a fixture sheet: one block per command, the hooks on "GAME" in order with
// their rows, the tap lock, skipping versus advancing, a block started during a pause, empty
// blocks for a missing key, a block without an end and a broken "wait", and the "event:" column.
#include <gtest/gtest.h>

#include "frontend/sound/sound_manager.h"
#include "tests/runtime/director_fixture.h"

namespace directortest {
namespace {

class SerifTest : public DirectorTest {
 protected:
  // The stage is loaded and the sheet read; no block plays.
  void SetUp() override {
    ready();
    hooks();
  }
  // Steps until the typewriter has shown the whole line.
  void type_out() {
    for (int i = 0; i < 200 && serif->typewriter->is_typing(); ++i) frame(kFrame);
  }
  // Lets the tap lock run out.
  void unlock() { engine.advance(0.25, kFrame); }
  bool ui_shown() const {
    return active("UI/UIHeader") && active("UI/Itembox") && active("UI/MoveArea");
  }
};

TEST_F(SerifTest, EndBlockPlaysLineByLineWithItsHooksAndEvents) {
  director->SerifShow("STAGE1_ノベル");
  EXPECT_EQ(hooks(), (Lines{"begin", "line 1"}));
  EXPECT_TRUE(active("UI/SerifArea"));
  EXPECT_FALSE(active("UI/UIHeader"));
  EXPECT_FALSE(active("UI/Itembox"));
  EXPECT_FALSE(active("UI/MoveArea"));
  type_out();
  EXPECT_EQ(shown_text(), "开始。");

  // The key row is the first line; the next row's event is called as its line starts typing.
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 2", "Sparkle"}));
  EXPECT_TRUE(serif->typewriter->is_typing());
  type_out();
  EXPECT_EQ(shown_text(), "第二行。");
  unlock();

  // "終了": the area closes, the finish hook carries the end row + 1, then the row's event (the
  // text up to a second "event:").
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 3", "close", "finish 4", "Sparkle"}));
  EXPECT_TRUE(logged("セリフ終わり === 4行"));
  EXPECT_FALSE(active("UI/SerifArea"));
  EXPECT_TRUE(ui_shown());

  // The relays are off after the finish: a further tap (here from a scene button) closes the
  // empty queue with no relayed hook.
  unlock();
  serif->OnClickSerifArea();
  EXPECT_EQ(hooks(), (Lines{"close"}));
}

TEST_F(SerifTest, TapsWithinTwoTenthsOfASecondCountAsOne) {
  director->SerifShow("STAGE1_ノベル");
  type_out();
  hooks();
  auto& sound = game::SoundManager::Instance(engine);
  EXPECT_FALSE(sound.countDic.count("serif_tap"));
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 2", "Sparkle"}));
  EXPECT_TRUE(sound.countDic.count("serif_tap")) << "a tap plays its sound";
  // 12 frames are 0.1875 s: still locked; the 13th passes 0.2 s.
  for (int i = 0; i < 12; ++i) {
    frame(kFrame);
    EXPECT_FALSE(tap_dialogue()) << i;
  }
  frame(kFrame);
  EXPECT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 3", "close", "finish 4", "Sparkle"}));
}

TEST_F(SerifTest, TapWhileTypingSkipsWhenSkippableAndAdvancesWhenNot) {
  director->SerifShow("STAGE1_ノベル");
  hooks();
  ASSERT_TRUE(serif->typewriter->is_typing());
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(shown_text(), "开始。");
  EXPECT_TRUE(hooks().empty()) << "the skip takes nothing from the queue";
  EXPECT_EQ(serif->dialogueLines.size(), 2u);

  unlock();
  serif->typewriter->skippable = false;
  ASSERT_TRUE(tap_dialogue());
  ASSERT_TRUE(serif->typewriter->is_typing());
  unlock();
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 2", "Sparkle", "line 3", "close", "finish 4", "Sparkle"}));
}

TEST_F(SerifTest, ClearLineRecordsTheClearClosesAndSendsEscapeWithoutFinish) {
  director->SerifShow("STAGE1_clear");
  type_out();
  unlock();
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"begin", "line 4", "line 5", "close", "escape"}));
  EXPECT_EQ(query->GetStageClearFlg(1), 1);
  EXPECT_TRUE(active("UI/ResultWindow"));
  EXPECT_FALSE(active("UI/SerifArea"));
}

TEST_F(SerifTest, WaitClosesTheAreaForItsSecondsThenTakesTheNextStep) {
  director->SerifShow("STAGE1_wait");
  type_out();
  unlock();
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"begin", "line 6", "line 7", "close"}));
  EXPECT_FALSE(active("UI/SerifArea"));
  EXPECT_TRUE(ui_shown()) << "header, item bar and move buttons are usable during the pause";
  engine.advance(1.9, kFrame);
  EXPECT_TRUE(hooks().empty());
  engine.advance(0.2, kFrame);
  EXPECT_EQ(hooks(), (Lines{"line 8"}));
  EXPECT_TRUE(active("UI/SerifArea"));
  type_out();
  EXPECT_EQ(shown_text(), "好了。");
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"line 9", "close", "finish 10"}));
}

TEST_F(SerifTest, BlockStartedDuringAPauseGetsOneExtraStepWhenThePauseEnds) {
  director->SerifShow("STAGE1_wait");
  type_out();
  unlock();
  tap_dialogue();
  hooks();
  director->SerifShow("STAGE2_ノベル");
  EXPECT_EQ(hooks(), (Lines{"begin", "line 15"}));
  type_out();
  engine.advance(2.1, kFrame);
  // The old pause's step ends the new block; the old block never finishes.
  EXPECT_EQ(hooks(), (Lines{"line 16", "close", "finish 17"}));
}

TEST_F(SerifTest, MissingKeyNoEndRowAndBrokenWaitPlayEmptyBlocks) {
  struct Case {
    const char* key;
    const char* error;  // the error logged, or null
  };
  const Case cases[] = {
      {"STAGE9_nothing", "CSVにSTAGE9_nothingが見つかりません"},
      {"STAGE1_open", nullptr},
      {"STAGE1_badwait", "row 11 \"wait soon\" waits for no whole number of seconds"},
  };
  for (const Case& c : cases) {
    engine.log().clear_capture();
    director->SerifShow(c.key);
    EXPECT_EQ(hooks(), (Lines{"begin", "close", "finish 0"})) << c.key;
    EXPECT_EQ(serif->endrowPos, 0) << c.key;
    EXPECT_FALSE(active("UI/SerifArea")) << c.key;
    EXPECT_TRUE(ui_shown()) << c.key;
    if (c.error) {
      EXPECT_TRUE(logged(c.error)) << c.key;
    } else {
      EXPECT_FALSE(logged("CSVに")) << c.key;
    }
  }
}

TEST_F(SerifTest, EventColumnReachesOnlyRegisteredOperationsOfGame) {
  director->SerifShow("STAGE1_secret");
  type_out();
  EXPECT_TRUE(logged("no script of GAME has the public operation \"Secret\"; event dropped"));
  ASSERT_TRUE(tap_dialogue());
  EXPECT_TRUE(logged("no script of GAME has the public operation \"Nowhere\"; event dropped"));
  EXPECT_EQ(hooks(), (Lines{"begin", "line 13", "line 14", "close", "finish 15"}));
}

TEST_F(SerifTest, FreeLineShowsFormattedAndTheNextTapClosesIt) {
  director->SerifCommonShow("你好");
  serif->typewriter->skip();
  EXPECT_EQ(shown_text(), "<size=20><color=#FFFFFF>你好</color></size>");
  EXPECT_TRUE(active("UI/SerifArea"));
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"close"}));
  EXPECT_FALSE(active("UI/SerifArea"));
}

TEST_F(SerifTest, OpeningSceneClearOnlyRecordsItAndKeepsTheAreaOpen) {
  load("OpeningScene");
  attach(1);
  hooks();
  director->SerifShow("STAGE1_clear");
  type_out();
  unlock();
  ASSERT_TRUE(tap_dialogue());
  EXPECT_EQ(hooks(), (Lines{"begin", "line 4", "line 5"}));
  EXPECT_TRUE(active("UI/SerifArea"));
  EXPECT_FALSE(active("UI/ResultWindow"));
  engine.advance(1.2, kFrame);
  EXPECT_EQ(engine.active_scene_name(), "Game");
}

}  // namespace
}  // namespace directortest
