// The stage-start replay: reset, then the earlier stages' steps in sheet order, in one
// transaction, and always the signal to the stage root.
#include "stages/stage/stage_query.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/assets/bundles.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

// Stands in for the stage root: counts its signals.
class RootProbe : public eng::Behaviour {
  ENGINE_CLASS(RootProbe, eng::Behaviour)

 public:
  int signals = 0;
  void recieve_stagequery() { ++signals; }
  static void describe(eng::ClassBuilder<RootProbe>& c) {
    // The signal is registered under its method name, so it can be reached by that string as well
    // as by a direct C++ call.
    c.op("recieve_stagequery", &RootProbe::recieve_stagequery);
  }
};

class StageQueryTest : public testsupport::GameDataTest {
 protected:
  StageQueryTest() {
    // Both bindings are made before Stage_query is added, because its queryManager and
    // httpcsvloader are filled from them by injection. Only the stage root is assigned by hand.
    auto& holder = engine.create_object("GAME");
    root = &holder.add_component<RootProbe>();
    loader = &holder.add_component<game::HttpCsvLoader>();
    loader->dbManager = db_manager;
    engine.active_injector().bind("QueryManager", eng::Value(query));
    engine.active_injector().bind("HttpCsvLoader", eng::Value(loader));
    replay = &holder.add_component<game::Stage_query>();
    replay->game = root;
  }

  // Tables and bundle from the fixture sheets, with another PROGRESS sheet when given.
  void sheets(std::string progress = {}) {
    // The replacement goes into the asset map before the import and before the bundle is built, so
    // the database rows and the bundled sheet text come from the same PROGRESS sheet.
    auto assets = testsupport::sheets_in(testsupport::fixture_sheets_dir());
    if (!progress.empty()) assets["sheets/PROGRESS.csv"] = progress;
    game::SheetImporter::create_tables(db(), engine.log());
    game::SheetImporter::import(db(), assets["sheets/OBJECTDATA.csv"], "ObjectDataSource",
                                engine.log());
    game::SheetImporter::import(db(), assets["sheets/PROGRESS.csv"], "ProgressDataSource",
                                engine.log());
    engine.service<eng::Bundles>().add(testsupport::resource_bundle(std::move(assets)));
  }
  std::string states() {
    // Every state is followed by a semicolon, blank or not, so ";;;;" means all four objects are
    // blank and the position tells which object a state belongs to.
    std::string out;
    for (const char* key : {"lamp", "box", "key", "door"}) out += query->GetObjectData(key) + ";";
    return out;
  }

  RootProbe* root = nullptr;
  game::HttpCsvLoader* loader = nullptr;
  game::Stage_query* replay = nullptr;
};

TEST_F(StageQueryTest, InjectedFromTheSceneBindings) {
  EXPECT_EQ(replay->queryManager.get(), query);
  EXPECT_EQ(replay->httpcsvloader.get(), loader);
}

TEST_F(StageQueryTest, ExactlyTheEarlierStagesStepsAreReplayedInSheetOrder) {
  sheets();
  struct Case {
    int stage;
    const char* cleared;  // isclear of the seven steps
    const char* states;   // lamp; box; key; door
    int current;          // GetNoClearHintno(stage)
  };
  // In isclear, 1 is a cleared step and 9 a pending one. Starting stage 3 clears the three steps
  // of stages 1 and 2, giving 1119999, so the first pending hint is 4. At stage 5 nothing is
  // pending and the hint number is 0.
  const Case cases[] = {
      {1, "9999999", ";;;;", 1},
      {2, "1199999", "ON1;OPEN;;;", 3},
      {3, "1119999", "ON1;OPEN;AVAILABLE;;", 4},
      {4, "1111199", "ON3;OPEN;USED;;", 6},  // the lamp ends in its stage-3 state
      {5, "1111111", "OFF;OPEN;USED;OPEN;", 0},
  };
  for (const Case& c : cases) {
    // All cases share one database, so this stale state shows whether each start resets first: the
    // door must be blank again for stages 1 to 4.
    query->UpdObjectData("door", "LEFT FROM BEFORE");
    const int before = root->signals;
    replay->init_stagequery(c.stage);
    EXPECT_EQ(root->signals, before + 1) << "stage " << c.stage;
    EXPECT_EQ(cleared(), c.cleared) << "stage " << c.stage;
    EXPECT_EQ(states(), c.states) << "stage " << c.stage;
    EXPECT_EQ(query->GetNoClearHintno(c.stage), c.current) << "stage " << c.stage;
  }
  EXPECT_TRUE(logged("init_stagequery === 4"));
  EXPECT_TRUE(logged("MainController.myresources == myresources"));
  EXPECT_TRUE(logged("stagequery終わり recieve_stagequery"));
}

TEST_F(StageQueryTest, StageOneOnlyResetsAndSignalsAtOnce) {
  sheets();
  query->UpdObjectData("lamp", "ON1");
  replay->init_stagequery(1);
  EXPECT_EQ(root->signals, 1);
  EXPECT_EQ(states(), ";;;;");
  EXPECT_EQ(cleared(), "9999999");
  EXPECT_FALSE(logged("MainController.myresources"));
}

TEST_F(StageQueryTest, ResetAndReplayAreOneCommit) {
  sheets();
  int commits = 0;
  // SQLite calls the hook at each commit. The comma expression counts it and returns 0, since a
  // nonzero result would turn the commit into a rollback. The hook holds the address of a local,
  // so it is removed before the test ends.
  sqlite3_commit_hook(
      db().native(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
  replay->init_stagequery(5);
  sqlite3_commit_hook(db().native(), nullptr, nullptr);
  EXPECT_EQ(commits, 1);
}

TEST_F(StageQueryTest, StageCellsRowsAndTheEnd) {
  struct Case {
    const char* name;
    const char* progress;  // rows after the header
    const char* states;    // lamp; box; key; door after starting stage 3
    bool finished;         // the end of the sheet was reached
  };
  // The last two cells of a row are the hint number and the stage. For a start at stage 3, " 2"
  // still reads as 2 and is replayed, while "x" skips only its row. An empty hint cell or a
  // missing stage cell stops the replay, so the key row stays unapplied although its stage is 1.
  const Case cases[] = {
      {"BlankBeforeTheNumberCounts", "lamp,ON,9,9,9,1, 2\nbox,OPEN,9,9,9,2,x\n", "ON;;;;", true},
      {"EmptyHintCellEndsTheReplay", "lamp,ON,9,9,9,1,1\nbox,OPEN,9,9,9,,1\nkey,USED,9,9,9,3,1\n",
       "ON;;;;", false},
      {"ShortRowEndsTheReplay", "lamp,ON,9,9,9,1,1\nbox,OPEN,9,9,9,2\nkey,USED,9,9,9,3,1\n",
       "ON;;;;", false},
      {"CurrentAndLaterStagesStayPending", "lamp,ON,9,9,9,1,3\nbox,OPEN,9,9,9,2,4\n", ";;;;", true},
  };
  for (const Case& c : cases) {
    sheets(std::string(testsupport::kProgressHeader) + c.progress);
    // Drops the previous case's log lines, otherwise its end message would satisfy the finished
    // check here.
    engine.log().clear_capture();
    const int before = root->signals;
    replay->init_stagequery(3);
    EXPECT_EQ(states(), c.states) << c.name;
    EXPECT_EQ(root->signals, before + 1) << c.name;
    EXPECT_EQ(logged("stagequery終わり recieve_stagequery"), c.finished) << c.name;
  }
}

TEST_F(StageQueryTest, TheHeaderIsNeverApplied) {
  // The header's last cell is 0, which would pass as an earlier stage, and its first is a real
  // object. Treated as a row, it would set lamp to "clear_stat".
  sheets("lamp,clear_stat,is_hint,is_answer,isclear,STAGE,0\nbox,OPEN,9,9,9,1,1\n");
  replay->init_stagequery(4);
  EXPECT_EQ(states(), ";OPEN;;;");
}

TEST_F(StageQueryTest, EmptyHintCellIsLogged) {
  sheets(std::string(testsupport::kProgressHeader) + "lamp,ON,9,9,9,,1\n");
  replay->init_stagequery(2);
  EXPECT_TRUE(logged("STAGE_QUERY STAGEにnullがある"));
}

TEST_F(StageQueryTest, RemoteTextReplaysTheSameWayAndNoTextStillSignals) {
  sheets();
  // CSVLoaded is called directly, without init_stagequery, so the stage to start has to be set by
  // hand.
  replay->stagenum = 3;
  replay->CSVLoaded(testsupport::read_text(testsupport::fixture_sheets_dir() / "PROGRESS.csv"));
  EXPECT_EQ(states(), "ON1;OPEN;AVAILABLE;;");
  replay->CSVLoaded(std::nullopt);
  // One signal for each CSVLoaded call, including the one without text.
  EXPECT_EQ(root->signals, 2);
  EXPECT_TRUE(logged("STAGE_QUERY: no text from the sheet hook; nothing replayed"));
}

TEST_F(StageQueryTest, NoStageRootIsAnErrorNotACrash) {
  sheets();
  replay->game = nullptr;
  replay->init_stagequery(2);
  EXPECT_TRUE(logged("STAGE_QUERY: the stage root was not signalled"));
  // The steps of stage 1 are still applied; only the signal is lost.
  EXPECT_EQ(states(), "ON1;OPEN;;;");
}

}  // namespace
