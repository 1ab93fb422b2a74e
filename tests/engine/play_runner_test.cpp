// Play scripts: the built-in commands, counting, failure lines and commands added from outside.
// (The pointer commands have their tests beside the pointer layer's.)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/preferences.h"
#include "engine/play/play_commands.h"
#include "engine/play/play_runner.h"
#include "engine/scene/scene_loader.h"
#include "tests/support/engine_fixture.h"

namespace {

// The scene's switch runs on_press when its button is clicked. It flips the target and leaves a
// trace in a preference and in the log, which are the places the scripts' "expect pref" and
// "expect log" lines look.
class TestToggle : public eng::Behaviour {
  ENGINE_CLASS(TestToggle, eng::Behaviour)
 public:
  eng::Ref<eng::SceneObject> target;
  static void describe(eng::ClassBuilder<TestToggle>& c) {
    // The scene text below names "target" and "on_press" as strings, so a rename here has to be
    // made there too.
    c.field("target", &TestToggle::target).op("on_press", &TestToggle::on_press);
  }
  void on_press() {
    target->set_active(!target->active_self());
    // Reads the flag after the flip: the lamp starts inactive, so the first press stores "ON".
    engine().service<eng::Preferences>().set_string("LAMP", target->active_self() ? "ON" : "OFF");
    log().debug("toggled at frame " + std::to_string(engine().time().frame_count()));
  }
};

class PlayRunnerTest : public testsupport::EngineTest {
 protected:
  PlayRunnerTest() {
    // Registered ahead of the scene, whose JSON names TestToggle as a component class.
    engine.registry().add<TestToggle>();
    engine.service<eng::SceneLoader>().add_scene("Room", "Room.scene.json", R"({"objects": [
      {"name": "Room", "rect": {"anchor_min": [0, 0], "anchor_max": [1, 1], "size": [0, 0]},
       "components": [{"class": "Canvas"}],
       "children": [
        {"name": "Switch", "rect": {"size": [200, 100]}, "components": [
          {"class": "Image"},
          {"class": "Button", "fields": {"on_click": [{"target": "Room/Switch", "operation": "on_press"}]}},
          {"class": "TestToggle", "fields": {"target": "Room/Lamp"}}]},
        {"name": "Lamp", "active": false}]}]})");
    engine.load_scene("Room");
    // This is frame 1 in the frame totals checked below.
    frame();
  }
  // Builds a new runner for the script but keeps the fixture's engine, so scene, preferences and
  // frame count carry over from one call to the next. Clearing the stream first leaves only this
  // run's text in out.
  eng::PlaySummary run(const std::string& script) {
    out.str("");
    return eng::PlayRunner(engine, out).run(script);
  }
  std::ostringstream out;
};

TEST_F(PlayRunnerTest, CommandsDriveTheEngineAndChecksCount) {
  eng::PlaySummary s = run(R"(# a comment, then a blank line

expect scene Room
expect inactive Room/Lamp
expect missing Room/Nothing
tap Room/Switch
expect active Room/Lamp
expect pref LAMP ON
expect log toggled at frame 3
frames 3
wait 0.5
load Room
expect inactive Room/Lamp
dump
)");
  // The seven "expect" lines. The tap, frames, wait, load and dump lines succeed without being
  // counted.
  EXPECT_EQ(s.passed, 7);
  EXPECT_EQ(s.failed, 0) << out.str();
  // A tap is two frames: the press, then the release that clicks.
  EXPECT_EQ(engine.time().frame_count(), 1u + 2 + 3 + 30 + 1);
  EXPECT_NE(out.str().find("scene \"Room\":\n  Room [active] Canvas\n    Switch [active] Image, Button, TestToggle\n"
                           "    Lamp [inactive]\n"),
            std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("7 passed, 0 failed\n"), std::string::npos);
}

TEST_F(PlayRunnerTest, FailuresNameTheLineAndTheReason) {
  eng::PlaySummary s = run(R"(expect active Room/Lamp
expect scene Title
tap Room/Nothing
expect pref LAMP ON
fly away
frames many
load Nowhere
expect active Room/Switch
expect missing Room/Lamp
)");
  EXPECT_EQ(s.passed, 1);
  EXPECT_EQ(s.failed, 8);
  const std::string text = out.str();
  for (const char* line : {
           "line 1: expect active Room/Lamp: \"Room/Lamp\" is inactive\n",
           "line 2: expect scene Title: the scene is \"Room\"\n",
           "line 3: tap Room/Nothing: no object \"Room/Nothing\"\n",
           "line 4: expect pref LAMP ON: no preference \"LAMP\"\n",
           "line 5: fly away: unknown command\n",
           "line 6: frames many: usage: frames N\n",
           "line 7: load Nowhere: scene \"Nowhere\" did not load\n",
           "line 9: expect missing Room/Lamp: \"Room/Lamp\" exists (inactive)\n",
           "1 passed, 8 failed\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
  }
}

// "pref KEY N" stores a whole number and saves it, as a player's earlier run would have left it.
TEST_F(PlayRunnerTest, PrefStoresAWholeNumberAndSavesIt) {
  eng::PlaySummary s = run("pref SEEN 1\nexpect pref SEEN 1\npref SEEN\npref SEEN 1.5\npref SEEN x\n");
  EXPECT_EQ(s.passed, 1);
  EXPECT_EQ(s.failed, 3) << out.str();
  EXPECT_NE(out.str().find("line 3: pref SEEN: usage: pref KEY N\n"), std::string::npos) << out.str();
  // The default 9 differs from the stored 1, so a lost key would show.
  EXPECT_EQ(engine.service<eng::Preferences>().get_int("SEEN", 9), 1);
  EXPECT_FALSE(engine.service<eng::Preferences>().dirty());
  // A second store shares no memory with the first, so its 1 must come from the saved file.
  eng::Preferences reread(engine);
  EXPECT_EQ(reread.get_int("SEEN", 9), 1);
}

TEST_F(PlayRunnerTest, OtherFoldersAddAndReplaceCommands) {
  auto& commands = engine.service<eng::PlayCommands>();
  std::vector<std::string> taps;
  // Takes the place of the built-in tap. No such object exists in Room, so a pass shows that the
  // new handler ran. call.rest keeps the space in "UI/Menu Button", where splitting into args
  // would break it.
  commands.add("tap", "tap PATH", [&](eng::PlayCall& call) {
    taps.push_back(call.rest);
    return eng::PlayOutcome::pass();
  });
  // A two-word name: args holds what follows both words. The closing true makes passes count,
  // which is why passed is 1 below although the replaced tap passed as well.
  commands.add("expect state", "expect state KEY VALUE", [](eng::PlayCall& call) {
    return call.args == std::vector<std::string>{"a_box", "OPEN"} ? eng::PlayOutcome::pass()
                                                                  : eng::PlayOutcome::failure("closed");
  }, true);
  eng::PlaySummary s = run("tap UI/Menu Button\nexpect state a_box OPEN\nexpect state a_box SHUT\n");
  EXPECT_EQ(taps, (std::vector<std::string>{"UI/Menu Button"}));
  EXPECT_EQ(s.passed, 1);
  EXPECT_EQ(s.failed, 1);
  EXPECT_NE(out.str().find("line 3: expect state a_box SHUT: closed"), std::string::npos);
}

}  // namespace

// A script plays others in place through "include", found beside it; their failures name them.
TEST_F(PlayRunnerTest, IncludePlaysAScriptBesideTheIncludingOne) {
  testsupport::TempDir dir;
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // runner opens the file.
    std::ofstream(dir.path() / name) << text;
  };
  write("switch.play", "tap Room/Switch\nexpect active Room/Lamp\nexpect scene Title\n");
  write("loop.play", "include loop.play\n");
  write("main.play", "include switch.play\nexpect pref LAMP ON\ninclude missing.play\ninclude\n"
                     "include loop.play\n");
  out.str("");
  std::optional<eng::PlaySummary> s = eng::PlayRunner(engine, out).run_file(dir.path() / "main.play");
  ASSERT_TRUE(s);
  // One pass in switch.play and one in main.play, whose LAMP check sees what the included tap did.
  EXPECT_EQ(s->passed, 2);
  // The wrong scene in switch.play, the missing file, the include without a name, and the loop,
  // which counts once although it was entered many times.
  EXPECT_EQ(s->failed, 4) << out.str();
  const std::string text = out.str();
  for (const char* line : {"switch.play line 3: expect scene Title: the scene is \"Room\"\n",
                           "line 3: include missing.play: cannot read the play script ",
                           "line 4: include: usage: include FILE\n",
                           "loop.play line 1: include loop.play: includes nest deeper than 8\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin:\n" << text;
  }
}
