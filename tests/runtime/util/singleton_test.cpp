// Persistent behaviours: one instance per engine, made on first use or taken from the scene,
// kept across scene loads; a later duplicate destroys itself.
#include "runtime/util/singleton.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

// Counts how often the singleton hook runs while scenes are loaded in one engine. The fixture's
// scene source builds a root object for every scene name and adds a Keeper just for WithKeeper, so
// a test decides by the name whether a copy comes along. Instance then returns either that copy or
// an object it makes itself, named __Keeper.
class Keeper : public game::Singleton<Keeper> {
  ENGINE_CLASS(Keeper, game::Singleton<Keeper>)

 public:
  Keeper() = default;
  int woken = 0;

 protected:
  void awake_instance() override { ++woken; }
};

class SingletonTest : public testsupport::EngineTest {
 protected:
  SingletonTest() {
    // Every scene named "WithKeeper" brings its own Keeper.
    engine.set_scene_source({[](const std::string&) { return true; },
                             [](eng::Engine& e, const std::string& name) {
                               auto& root = e.create_object(name + "Root");
                               if (name == "WithKeeper") root.add_component<Keeper>();
                             }});
  }
};

TEST_F(SingletonTest, MadeOnFirstUseAsAPersistentObjectAndReturnedAgain) {
  EXPECT_STREQ(std::string(game::Singleton<Keeper>::kClassName).c_str(), "Singleton<Keeper>");
  Keeper& first = Keeper::Instance(engine);
  EXPECT_EQ(first.object().name(), "__Keeper");
  EXPECT_EQ(&Keeper::Instance(engine), &first);
  // The second Instance call found the same object and did not run the hook again.
  EXPECT_EQ(first.woken, 1);
  engine.load_scene("Plain");
  frame();
  EXPECT_EQ(&Keeper::Instance(engine), &first);
  EXPECT_EQ(engine.find("__Keeper"), &first.object());
}

TEST_F(SingletonTest, TheSceneCopyIsTakenWhenThereIsOne) {
  engine.load_scene("WithKeeper");
  frame();
  Keeper* placed = engine.find("WithKeeperRoot")->get_component<Keeper>();
  EXPECT_EQ(&Keeper::Instance(engine), placed);
  EXPECT_EQ(engine.find("__Keeper"), nullptr);
}

TEST_F(SingletonTest, ADuplicateBroughtByASceneLoadDestroysItselfAndTheFirstStays) {
  engine.load_scene("WithKeeper");
  frame();
  // A Ref and not a raw pointer: it turns false when its object is destroyed, so the check below
  // fails if the wrong copy survives.
  eng::Ref<Keeper> first(engine.find("WithKeeperRoot")->get_component<Keeper>());
  engine.load_scene("WithKeeper");
  frame();
  frame();
  ASSERT_TRUE(first);
  // Instance was not called before the second load, so the placed copy had to claim its role
  // without that call.
  EXPECT_EQ(&Keeper::Instance(engine), first.get());
  EXPECT_EQ(engine.find_components<Keeper>().size(), 1u);
  EXPECT_EQ(first->woken, 1);
}

}  // namespace
