// The global routine runner: one host per call, one step per frame whatever the routine waits
// for, the host gone when the routine ends.
#include "runtime/util/global_coroutine.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

// Drives small coroutines through GlobalCoroutine::Go and steps frames to show when each part runs
// and when the host goes. Go runs the first step before it returns, and the following frames
// resume the routine. The returned eng::Ref turns false once the host is destroyed, which is how
// the tests watch its end.
class GlobalCoroutineTest : public testsupport::EngineTest {
 protected:
  uint64_t now() const { return engine.time().frame_count(); }
};

TEST_F(GlobalCoroutineTest, WaitsAreNotHonouredTheNextStepComesInTheNextFrame) {
  std::vector<uint64_t> steps;
  // The coroutine reads its captures through this closure object, so the named lambda must outlive
  // the routine; a temporary would leave them dangling.
  auto routine = [&]() -> eng::Routine {
    steps.push_back(now());
    co_await eng::wait_seconds(0.1);
    steps.push_back(now());
    co_await eng::wait_seconds(5.0);
    steps.push_back(now());
  };
  frame();
  eng::Ref<game::GlobalCoroutine> host = game::GlobalCoroutine::Go(engine, routine());
  ASSERT_TRUE(host);
  EXPECT_EQ(host->object().name(), "GlobalCoroutine");
  frames(2);
  // Step one runs inside Go in frame 1; the waits of 0.1 and 5 seconds each shrink to one frame,
  // giving 2 and 3.
  EXPECT_EQ(steps, (std::vector<uint64_t>{1, 2, 3}));
  frame();
  EXPECT_FALSE(host);
}

TEST_F(GlobalCoroutineTest, ARoutineEndingAtItsFirstStepTakesItsHostAtTheEndOfTheFrame) {
  auto routine = []() -> eng::Routine { co_return; };
  eng::Ref<game::GlobalCoroutine> host = game::GlobalCoroutine::Go(engine, routine());
  EXPECT_TRUE(host);
  frame();
  EXPECT_FALSE(host);
  EXPECT_EQ(engine.find("GlobalCoroutine"), nullptr);
}

TEST_F(GlobalCoroutineTest, EachCallHasItsOwnHostAndOutlivesTheStarter) {
  int steps = 0;
  auto routine = [&]() -> eng::Routine {
    for (int i = 0; i < 3; ++i) {
      ++steps;
      co_await eng::next_frame();
    }
  };
  eng::SceneObject& starter = engine.create_object("Starter");
  game::GlobalCoroutine::Go(engine, routine());
  game::GlobalCoroutine::Go(engine, routine());
  EXPECT_EQ(engine.find_components<game::GlobalCoroutine>().size(), 2u);
  starter.destroy();
  frames(4);
  // Two routines times three steps. Go is given the engine, not the starter, so destroying the
  // starter stops neither.
  EXPECT_EQ(steps, 6);
  EXPECT_TRUE(engine.find_components<game::GlobalCoroutine>().empty());
}

TEST_F(GlobalCoroutineTest, AFailingRoutineIsLoggedAndItsHostRemoved) {
  auto routine = []() -> eng::Routine {
    co_await eng::next_frame();
    throw std::runtime_error("broken gate");
  };
  eng::Ref<game::GlobalCoroutine> host = game::GlobalCoroutine::Go(engine, routine());
  // The first frame resumes into the throw, which must end in the log and not escape the frame.
  frames(2);
  EXPECT_FALSE(host);
  EXPECT_TRUE(logged("GlobalCoroutine: broken gate"));
}

}  // namespace
