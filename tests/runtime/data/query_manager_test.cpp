// The query layer over small tables: state writes and the steps they complete, the current step,
// hint and answer unlocks, the reset, the stage flags, and defensive answers for missing rows.
#include <gtest/gtest.h>

#include "tests/fixtures/game_data_fixture.h"

namespace {

// After the display name come the key, the state (empty at the start), the section, the action and
// the trigger data.
constexpr const char* kObjects =
    "箱,box,,A,Win,a@b\n"
    "扉,door,,A,Get,x\"\"y\n"
    "鍵,key,,B,Get,\n";
// Each step names an object key and the state it waits for, then three flags (9 for not yet, 1 for
// done), the hint number and the stage. Two steps share hint number 3, and "ghost" has no object
// row; several tests rest on both.
constexpr const char* kProgress =
    "box,OPEN,9,9,9,1,1\n"
    "key,AVAILABLE,9,9,9,2,1\n"
    "box,USED,9,9,9,3,1\n"
    "ghost,USED,9,9,9,3,1\n"
    "door,OPEN,9,9,9,4,2\n";

class QueryManagerTest : public testsupport::GameDataTest {
 protected:
  QueryManagerTest() { load(kObjects, kProgress, testsupport::save_rows(20)); }
};

// The writes build on each other, so their order matters. Both "anything" writes complete a box
// step, first step 1 and then step 3, although neither step waits for that value. The third write
// finds no box step left, and the ghost write marks step 4.
TEST_F(QueryManagerTest, EachWriteCompletesTheKeysEarliestPendingStepWhateverTheValue) {
  struct Step {
    const char* key;
    const char* value;
    const char* cleared;  // isclear of the five steps afterwards
    const char* state;    // GetObjectData(key) afterwards
  };
  const Step steps[] = {
      {"box", "anything", "19999", "anything"},
      {"box", "anything", "19199", "anything"},  // the same value again still completes a step
      {"box", "USED", "19199", "USED"},          // no step left: the state alone changes
      {"ghost", "USED", "19119", ""},            // no object row: the step is marked all the same
  };
  for (const Step& s : steps) {
    query->UpdObjectData(s.key, s.value);
    EXPECT_EQ(cleared(), s.cleared) << s.key << " = " << s.value;
    EXPECT_EQ(query->GetObjectData(s.key), s.state) << s.key;
  }
  EXPECT_TRUE(logged("GetObjectData: no object row \"ghost\""));
  EXPECT_TRUE(logged("**** UPD1 **** = "));
  EXPECT_TRUE(logged("  value == USED"));
  EXPECT_TRUE(logged("**** UPD3 **** = "));
}

TEST_F(QueryManagerTest, TriggersReadBackWithCommasAndSingleQuotesOnlyBySection) {
  auto a = query->GetObjectWithSection("A");
  ASSERT_EQ(a.size(), 2u);
  // Trigger data is stored with @ in place of a comma and with doubled quotes. The section and
  // action queries convert both, so a@b reads as a,b.
  EXPECT_EQ(a[0].trigger_data, "a,b");
  EXPECT_EQ(a[1].trigger_data, "x\"y");
  EXPECT_EQ(query->GetObjectWithAction("Get")[0].trigger_data, "x\"y");
  auto all = query->GetObjectWithNone();
  ASSERT_EQ(all.size(), 3u);
  // The query without a filter returns the stored text unconverted, so @ and doubled quotes are
  // still there.
  EXPECT_EQ(all[0].trigger_data, "a@b");
  EXPECT_EQ(all[1].trigger_data, "x\"\"y");
  EXPECT_EQ((std::vector<int>{all[0].id, all[1].id, all[2].id}), (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(query->GetObjectWithSection("G").empty());
}

// A step is current when it is still pending and its object exists in a different state. After the
// third write only the ghost step is pending in stage 1, and as it has no object the answer is 0,
// the same as for a stage without steps.
TEST_F(QueryManagerTest, CurrentStepIsTheEarliestPendingOneNotAlreadyInItsState) {
  struct Case {
    const char* key;  // written before asking (nullptr: nothing)
    const char* value;
    int stage1;  // GetNoClearHintno(1) afterwards
  };
  const Case cases[] = {
      {nullptr, nullptr, 1},
      {"box", "OPEN", 2},       // step 1 done
      {"key", "AVAILABLE", 3},  // step 2 done
      {"box", "USED", 0},       // step 3 done; the ghost step has no object row and never counts
  };
  for (const Case& c : cases) {
    if (c.key) query->UpdObjectData(c.key, c.value);
    EXPECT_EQ(query->GetNoClearHintno(1), c.stage1) << (c.key ? c.key : "start");
  }
  EXPECT_EQ(query->GetNoClearHintno(2), 4);
  EXPECT_EQ(query->GetNoClearHintno(7), 0);
}

TEST_F(QueryManagerTest, StepWhoseObjectReachedItsStateAnotherWayIsPassedOver) {
  // Writing the state by plain SQL bypasses UpdObjectData, so step 1 stays pending. It is passed
  // over because box is already OPEN, and step 2 becomes the current one.
  db().run(R"(UPDATE "ObjectDataSource" SET "stat" = ? WHERE "name" = ?)", "OPEN", "box");
  EXPECT_EQ(query->GetNoClearHintno(1), 2);
}

TEST_F(QueryManagerTest, HintAndAnswerUnlocksReachEveryStepOfTheHintNumber) {
  EXPECT_EQ(query->GetProgressHint(3), 9);
  query->UpdProgressHint(3);
  query->UpdProgressAnswer(3);
  auto rows =
      db().query<game::ProgressDataSource>(R"(SELECT * FROM "ProgressDataSource" ORDER BY "id")");
  // The flags are joined into one digit per step in id order. Hint number 3 belongs to steps 3 and
  // 4, so both change and the result is 99119.
  std::string hints, answers;
  for (auto& r : rows) {
    hints += std::to_string(r.is_hint);
    answers += std::to_string(r.is_answer);
  }
  EXPECT_EQ(hints, "99119");
  EXPECT_EQ(answers, "99119");
  EXPECT_EQ(query->GetProgressHint(3), 1);
  EXPECT_EQ(query->GetProgressAnswer(3), 1);
  // An unknown hint number answers 9, the same as a step that is not unlocked.
  EXPECT_EQ(query->GetProgressHint(42), 9);
  EXPECT_EQ(query->GetProgressAnswer(42), 9);
}

TEST_F(QueryManagerTest, ResetEmptiesStatesAndStepsButKeepsUnlocksAndStageFlags) {
  query->UpdObjectData("box", "OPEN");
  query->UpdObjectData("key", "AVAILABLE");
  query->UpdProgressHint(1);
  query->UpdProgressAnswer(2);
  query->SetStageClearFlg(1);
  query->UpdObjectDataReset();
  // SQLite reports the rows changed by the latest write, so this must be asked before anything
  // else is written. It also shows that resetting the steps is the last write of the reset.
  EXPECT_EQ(db().changes(), 2);  // the two completed steps; pending ones are left unwritten
  for (const char* key : {"box", "door", "key"}) EXPECT_EQ(query->GetObjectData(key), "") << key;
  EXPECT_EQ(cleared(), "99999");
  EXPECT_EQ(query->GetProgressHint(1), 1);
  EXPECT_EQ(query->GetProgressAnswer(2), 1);
  EXPECT_EQ(query->GetStageClearFlg(1), 1);
  // With states and steps both cleared, the stage begins again at its first step even though that
  // step's hint is still unlocked.
  EXPECT_EQ(query->GetNoClearHintno(1), 1);
  EXPECT_TRUE(logged("UpdObjectDataReset"));
  EXPECT_TRUE(logged("UpdProgressDataClearReset"));
}

TEST_F(QueryManagerTest, StageFlags) {
  query->SetStageClearFlg(3);
  // Flag numbers start at 1 while the returned arrays start at 0: hint flag 3 appears as the last
  // of {9, 9, 1}, and answer flag 1 as the first of {1, 9}.
  query->SetHintFlg(2, 3);
  query->SetAnserFlg(2, 1);
  query->SethortStoryFlg(2);
  query->SetHintFlg(2, 4);  // no such column: refused
  auto all = query->GetAllStageClearFlg();
  // Stage 3 sits at index 2, and the other 19 entries still hold 9.
  EXPECT_EQ(all[2], 1);
  EXPECT_EQ(std::count(all.begin(), all.end(), 9), 19);
  EXPECT_EQ(query->GetHintFlg(2), (std::array<int, 3>{9, 9, 1}));
  EXPECT_EQ(query->GetAnswerFlg(2), (std::array<int, 2>{1, 9}));
  EXPECT_EQ(query->GetShortStoryFlg(2), 1);
  EXPECT_EQ(query->GetStageMinigameClearFlg(2), (std::array<int, 4>{9, 9, 9, 9}));
  EXPECT_TRUE(logged("SetHintFlg: no hint flag 4"));
}

// A missing row never throws: text queries answer with an empty string and flag queries with 9, so
// callers see an object without a state or a stage not yet cleared.
TEST_F(QueryManagerTest, MissingRowsAnswerEmptyTextOrNotYetWithAnError) {
  EXPECT_EQ(query->GetObjectData("nothing"), "");
  EXPECT_EQ(query->GetProgressData("nothing"), "");
  EXPECT_EQ(query->GetProgressData("box"), "OPEN");
  EXPECT_EQ(query->GetStageClearFlg(99), 9);
  EXPECT_EQ(query->GetHintFlg(99), (std::array<int, 3>{9, 9, 9}));
  EXPECT_TRUE(logged("GetStageClearFlg: no stage row 99"));
}

TEST_F(QueryManagerTest, AllStageClearFlagsAreAlwaysTwentyEntries) {
  // Three plain rows plus stage 4 with its flag set make 4 rows. The 16 missing stages are filled
  // with 9, which together with the three plain rows gives 19 nines.
  load(kObjects, kProgress, testsupport::save_rows(3) + "4,1,9,9,9,9,9,9,9,9,9,9\n");
  auto few = query->GetAllStageClearFlg();
  EXPECT_EQ(few[3], 1);
  EXPECT_EQ(std::count(few.begin(), few.end(), 9), 19);
  EXPECT_TRUE(logged("GetAllStageClearFlg: 4 stage rows, 20 expected"));
  load(kObjects, kProgress, testsupport::save_rows(20) + "21,1,9,9,9,9,9,9,9,9,9,9\n");
  auto many = query->GetAllStageClearFlg();
  // The row for stage 21 has its flag set, but the result stops after 20 entries, so the 1 does
  // not appear and all 20 are 9.
  EXPECT_EQ(std::count(many.begin(), many.end(), 9), 20);
}

TEST_F(QueryManagerTest, DuplicateKeyInTheStateMapIsAnError) {
  // The second box row carries the state X. The first row wins, so the map holds three keys for
  // four rows and box keeps its empty state, while the clash is logged.
  load(std::string(kObjects) + "箱2,box,X,C,Win,\n", kProgress);
  auto states = query->GetObjectDataAll();
  EXPECT_EQ(states.size(), 3u);
  EXPECT_EQ(states["box"], "");
  EXPECT_TRUE(logged("GetObjectDataAll: key \"box\" occurs twice"));
}

}  // namespace
