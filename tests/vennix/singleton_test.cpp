// The framework's singletons: scene-behaviour singletons (create, find, destroy, recreate) and
// the plain-object singleton (created once under its lock, disposed, creator failures).
#include "vennix/core/singleton.h"

#include <gtest/gtest.h>

#include <thread>

#include "tests/vennix/vennix_fixture.h"
#include "vennix/core/singleton_mono.h"

namespace {

// Counts the two hooks apart: awakes for the component waking, inits for OnSingletonInit(), which
// runs for an instance that Instance() creates but not for one it finds.
class Panel : public vennix::SingletonMono<Panel> {
  ENGINE_CLASS(Panel, eng::Behaviour)
 public:
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
  int awakes = 0;

 protected:
  void awake() override { ++awakes; }
};

class Counter : public vennix::Singleton<Counter> {
  // Lets SingletonCreator reach the private constructor.
  friend class vennix::SingletonCreator;
  Counter() { ++made; }

 public:
  void OnSingletonInit() override { initialised = true; }
  // Static, so the count outlives Dispose(); the tests set it back to 0 before they count.
  inline static int made = 0;
  bool initialised = false;
};

class PublicMaker : public vennix::Singleton<PublicMaker> {
 public:
  PublicMaker() = default;
};

// Grants the same friendship as Counter, so creation fails here because of the int parameter and
// not because of access.
class NeedsArgument : public vennix::Singleton<NeedsArgument> {
  friend class vennix::SingletonCreator;
  explicit NeedsArgument(int) {}
};

class SingletonMonoTest : public vennixtest::VennixTest {};

TEST_F(SingletonMonoTest, CreatesAPersistentHolderOnce) {
  Panel& panel = Panel::Instance(engine);
  EXPECT_EQ(panel.object().name(), "[Singleton]Panel");
  EXPECT_EQ(panel.inits, 1);
  EXPECT_EQ(panel.awakes, 1);
  EXPECT_EQ(panel.object().scene_id(), eng::Engine::kPersistentScene);
  EXPECT_EQ(&Panel::Instance(engine), &panel);
  EXPECT_EQ(panel.inits, 1);
}

TEST_F(SingletonMonoTest, FindsALiveInstanceOfTheSceneAndLeavesItAsItIs) {
  Panel& placed = engine.create_object("Menu").add_component<Panel>();
  EXPECT_EQ(&Panel::Instance(engine), &placed);
  EXPECT_EQ(placed.inits, 0);
  EXPECT_EQ(placed.object().name(), "Menu");
  EXPECT_NE(placed.object().scene_id(), eng::Engine::kPersistentScene);
}

TEST_F(SingletonMonoTest, ADestroyedInstanceIsReplacedByANewHolder) {
  Panel& first = Panel::Instance(engine);
  eng::Ref<eng::SceneObject> holder = first.object_ref();
  engine.destroy(first.object());
  // A frame runs after destroy() before the Ref and the name lookup are checked.
  frame();
  EXPECT_FALSE(holder);
  EXPECT_EQ(engine.find("[Singleton]Panel"), nullptr);
  Panel& second = Panel::Instance(engine);
  EXPECT_EQ(second.object().name(), "[Singleton]Panel");
  EXPECT_EQ(second.inits, 1);
  EXPECT_EQ(engine.find_components<Panel>().size(), 1u);
}

TEST_F(SingletonMonoTest, EachEngineHasItsOwnInstance) {
  eng::Engine other;
  EXPECT_NE(&Panel::Instance(engine), &Panel::Instance(other));
}

TEST(Singleton, CreatedOnceUnderItsLockAndInitialised) {
  // Counter is process-wide and may still hold an instance from another test; in that case nothing
  // would be constructed below and made would stay 0.
  Counter::Dispose();
  Counter::made = 0;
  std::vector<Counter*> seen(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < seen.size(); ++i) {
    // Each thread writes its own slot of a vector that does not grow meanwhile, so the writes need
    // no lock; i is copied because the loop goes on changing it.
    threads.emplace_back([&seen, i] { seen[i] = &Counter::Instance(); });
  }
  // The slots are read after the joins, when no thread writes to them any more.
  for (auto& t : threads) t.join();
  EXPECT_EQ(Counter::made, 1);
  for (Counter* c : seen) EXPECT_EQ(c, seen[0]);
  EXPECT_TRUE(Counter::Instance().initialised);
}

TEST(Singleton, DisposeClearsTheInstanceAndTheNextUseMakesANewOne) {
  Counter::Instance();
  Counter::Dispose();
  EXPECT_FALSE(Counter::HasInstance());
  Counter::made = 0;
  Counter::Instance();
  EXPECT_EQ(Counter::made, 1);
  Counter::Dispose();
}

TEST(Singleton, CreatorNeedsANonPublicParameterlessConstructor) {
  // A plain try is used because the message text is compared; reaching ADD_FAILURE means that
  // nothing was thrown.
  try {
    PublicMaker::Instance();
    ADD_FAILURE() << "no failure";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Non-public ctor() not found! in PublicMaker");
  }
  EXPECT_THROW(NeedsArgument::Instance(), std::logic_error);
  EXPECT_FALSE(NeedsArgument::HasInstance());
}

}  // namespace
