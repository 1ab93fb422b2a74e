// The stage runtime's play commands that read game state: "expect state" through the query
// layer and "expect property" writing a scene object by its name.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/play/play_commands.h"
#include "engine/play/play_runner.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/stage_play_commands.h"
#include "tests/fixtures/game_data_fixture.h"

namespace {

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
    EXPECT_NE(out.str().find(c.reason), std::string::npos) << out.str();
  }
}

TEST_F(StagePlayCommandsTest, ExpectPropertyWritesASceneObjectByItsName) {
  auto& bar = engine.create_object("Bar").add_component<game::ItemController>();
  EXPECT_EQ(run("expect property Bar ItemFocusObj null").failed, 0) << out.str();
  bar.ItemFocusObj = &engine.create_object("item_key");
  EXPECT_EQ(run("expect property Bar ItemFocusObj item_key").failed, 0) << out.str();
}

}  // namespace
