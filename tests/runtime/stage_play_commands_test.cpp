// The stage runtime's play commands that read and set up game state: "expect state" through the
// query layer, "expect property" writing a scene object by its name, and "give".
#include <gtest/gtest.h>

#include <sstream>

#include "engine/play/play_commands.h"
#include "engine/play/play_runner.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/stage_play_commands.h"
#include "engine/assets/bundles.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

// Runs play-script lines against a small object table and checks the runner's pass and fail counts
// together with the text it prints. The constructor loads two rows, item_key and door, and
// registers the stage commands with the engine's command service; each test then sets up state
// through the query layer or scene objects and calls run. The output stream is shared by all runs
// of a test, so it is cleared wherever an earlier message could satisfy a later check.
class StagePlayCommandsTest : public testsupport::GameDataTest {
 protected:
  StagePlayCommandsTest() {
    load("鍵,item_key,,A,Get,\n扉,door,,B,Win,\n", "");
    game::add_stage_play_commands(engine.service<eng::PlayCommands>());
  }
  eng::PlaySummary run(const std::string& script) {
    return eng::PlayRunner(engine, out).run(script);
  }
  std::ostringstream out;
};

TEST_F(StagePlayCommandsTest, ExpectStateComparesTheSavedState) {
  query->UpdObjectData("item_key", "AVAILABLE");
  struct Case {
    const char* line;
    bool passes;
    const char* reason;
  };
  // Each row is a one-line script, so it yields exactly one pass or one failure.
  const Case cases[] = {
      {"expect state item_key AVAILABLE", true, ""},
      {"expect state door", true, ""},  // untouched: the empty state
      {"expect state item_key USED", false, "item_key is \"AVAILABLE\", expected \"USED\""},
      {"expect state door OPEN", false, "door is \"\", expected \"OPEN\""},
      {"expect state ghost", false, "no object row \"ghost\""},
      {"expect state", false, "usage: expect state KEY [STATE]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    out.str("");
    eng::PlaySummary summary = run(c.line);
    EXPECT_EQ(summary.failed, c.passes ? 0 : 1);
    EXPECT_EQ(summary.passed, c.passes ? 1 : 0);
    // An empty reason is found in any text, so passing rows place no demand on the output.
    EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
  }
}

TEST_F(StagePlayCommandsTest, ExpectPropertyWritesASceneObjectByItsName) {
  auto& bar = engine.create_object("Bar").add_component<game::ItemController>();
  // An unset reference is written as "null"; once set, it is written as the object's name, here
  // "item_key".
  EXPECT_EQ(run("expect property Bar ItemFocusObj null").failed, 0) << out.str();
  bar.ItemFocusObj = &engine.create_object("item_key");
  EXPECT_EQ(run("expect property Bar ItemFocusObj item_key").failed, 0) << out.str();
}

TEST_F(StagePlayCommandsTest, GivePutsTheItemIntoTheBarAsARestoreDoes) {
  auto& bar = engine.create_object("Itembox", &engine.create_object("UI"));
  for (int k = 0; k < game::ItemController::kBoxCount; ++k) {
    engine.create_object("box" + std::to_string(k), &bar);
  }
  auto& pool = engine.create_object("Hiddenbox", &bar);
  // The icon carries the same name as its object row, so the one word after "give" names both.
  engine.create_object("item_key", &pool);
  auto& items = engine.create_object("Items").add_component<game::ItemController>();
  items.Hiddenbox = &pool;
  items.queryManager = query;
  // Called once the boxes, the pool and the query layer are in place.
  items.InitItem();

  EXPECT_EQ(run("give item_key").failed, 0) << out.str();
  // The icon has to end up in the first box; the second argument lets find see inactive objects
  // too.
  EXPECT_EQ(engine.find("UI/Itembox/box0/item_key", true) != nullptr, true);
  EXPECT_EQ(query->GetObjectData("item_key"), "AVAILABLE");
  // Giving an item must not select it.
  EXPECT_EQ(items.ItemFocusObj, nullptr);
  out.str("");
  // "ghost" has no icon in the pool, so the command fails and names it.
  EXPECT_EQ(run("give ghost").failed, 1);
  EXPECT_NE(out.str().find("no icon \"ghost\" went into the bar"), std::string::npos) << out.str();
  EXPECT_EQ(run("give").failed, 1);
}

}  // namespace

// The check that proves the progress sheet: the saved states against the replay of stages 1..N.
TEST_F(StagePlayCommandsTest, ExpectReplayedComparesEveryStateWithTheReplayThroughAStage) {
  // The cases below show item_key's row taking effect in stage 1 and door's in stage 2, so a
  // replay through stage 1 leaves door empty.
  engine.service<eng::Bundles>().add(testsupport::resource_bundle(
      {{"sheets/PROGRESS.csv", std::string(testsupport::kProgressHeader) +
                                   "item_key,AVAILABLE,9,9,9,1,1\n"
                                   "ghost,OPEN,9,9,9,1,1\n"  // a key without a row: ignored
                                   "door,OPEN,9,9,9,2,2\n"}}));
  struct Case {
    const char* key_state;
    const char* door_state;
    const char* line;
    bool passes;
    const char* reason;
  };
  // In the third row door is saved as "OPEN" but a replay through stage 1 gives "", so it fails.
  // In the fifth, door would differ from the replayed "OPEN", but "except door" leaves it out of
  // the comparison.
  const Case cases[] = {
      {"AVAILABLE", "", "expect replayed 1", true, ""},
      {"AVAILABLE", "OPEN", "expect replayed 2", true, ""},
      {"AVAILABLE", "OPEN", "expect replayed 1", false, "door: saved \"OPEN\", replayed \"\""},
      {"USED", "", "expect replayed 1", false, "item_key: saved \"USED\", replayed \"AVAILABLE\""},
      {"AVAILABLE", "", "expect replayed 2 except door", true, ""},
      {"AVAILABLE", "", "expect replayed 2 door", false, "usage: expect replayed N [except KEY...]"},
      {"AVAILABLE", "", "expect replayed x", false, "usage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    query->UpdObjectData("item_key", c.key_state);
    // Both states are written for every row, the empty one included, because the rows share one
    // database.
    query->UpdObjectData("door", c.door_state);
    out.str("");
    eng::PlaySummary summary = run(c.line);
    EXPECT_EQ(summary.failed, c.passes ? 0 : 1) << out.str();
    EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
  }
}
