// Scene loading by name through the loader: when it applies, the loaded notice, objects that
// survive, and names without a scene file.
#include <gtest/gtest.h>

#include "engine/scene/scene_loader.h"
#include "tests/support/engine_fixture.h"

namespace {

// Records its lifecycle steps into a shared list, so that their order can be checked against the
// loaded notice.
class TestRecorder : public eng::Behaviour {
  ENGINE_CLASS(TestRecorder, eng::Behaviour)
 public:
  std::string tag;
  static std::vector<std::string>* journal;
  static void describe(eng::ClassBuilder<TestRecorder>& c) { c.field("tag", &TestRecorder::tag); }

 protected:
  void awake() override { journal->push_back(tag + " awake"); }
  void start() override { journal->push_back(tag + " start"); }
};
std::vector<std::string>* TestRecorder::journal = nullptr;

class SceneLoadTest : public testsupport::EngineTest {
 protected:
  SceneLoadTest() {
    TestRecorder::journal = &journal;
    engine.registry().add<TestRecorder>();
    auto& loader = engine.service<eng::SceneLoader>();
    loader.add_scene("First", "First.scene.json", R"({"objects": [
      {"name": "FirstRoot", "components": [{"class": "TestRecorder", "fields": {"tag": "first"}}]}]})");
    loader.add_scene("Second", "Second.scene.json", R"({"objects": [
      {"name": "SecondRoot", "components": [{"class": "TestRecorder", "fields": {"tag": "second"}}]}]})");
    engine.scene_loaded.add([this](const std::string& name) { journal.push_back("loaded " + name); });
  }
  ~SceneLoadTest() override { TestRecorder::journal = nullptr; }

  std::vector<std::string> journal;
};

TEST_F(SceneLoadTest, LoadAppliesAtTheStartOfTheNextFrameWithItsNotice) {
  engine.load_scene("First");
  EXPECT_TRUE(engine.scene_load_pending());
  EXPECT_EQ(engine.find("FirstRoot"), nullptr);  // nothing happens inside the call
  frame();
  EXPECT_EQ(engine.active_scene_name(), "First");
  ASSERT_NE(engine.find("FirstRoot"), nullptr);
  // Built and woken, then the notice, then the first frame steps of that same frame.
  EXPECT_EQ(journal, (std::vector<std::string>{"first awake", "loaded First", "first start"}));
}

TEST_F(SceneLoadTest, NextLoadReplacesSceneObjectsAndKeepsSurvivors) {
  engine.load_scene("First");
  frame();
  eng::Ref<eng::SceneObject> old_root(engine.find("FirstRoot"));
  eng::SceneObject& survivor = engine.create_object("Survivor");
  engine.keep_across_loads(survivor);
  eng::Ref<eng::SceneObject> kept(survivor);
  journal.clear();

  engine.load_scene("Second");
  frame();
  EXPECT_EQ(engine.active_scene_name(), "Second");
  EXPECT_FALSE(old_root);
  EXPECT_EQ(engine.find("FirstRoot", true), nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(engine.find("Survivor"), kept.get());
  EXPECT_NE(engine.find("SecondRoot"), nullptr);
  EXPECT_EQ(journal, (std::vector<std::string>{"second awake", "loaded Second", "second start"}));
}

TEST_F(SceneLoadTest, NameWithoutSceneFileLogsAndChangesNothing) {
  engine.load_scene("First");
  frame();
  journal.clear();
  engine.load_scene("Stage1");
  frame();
  EXPECT_TRUE(logged("no scene named \"Stage1\""));
  EXPECT_EQ(engine.active_scene_name(), "First");
  EXPECT_NE(engine.find("FirstRoot"), nullptr);
  EXPECT_TRUE(journal.empty());
}

}  // namespace
