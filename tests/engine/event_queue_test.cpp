// Multicast events raised while handlers remove themselves or add others, and the main-thread
// queue: work from other threads, work posted while it drains, work for objects that are gone.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "tests/support/engine_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Records calls as lines of text so that the tests can compare which handlers or work items ran,
// and in what order. The event tests use `eng::Event` on its own and raise it by hand, with this
// type supplying an object and member function to remove by identity instead of by token. The
// queue tests need an engine, because posted work runs only when a frame is stepped. The line
// vector is held by pointer and has to outlive its listeners.
struct Listener {
  Lines* seen;
  std::string name;
  void on(int value) { seen->push_back(name + " " + std::to_string(value)); }
};

TEST(Event, HandlersMayRemoveThemselvesOrOthersOrAddMoreWhileRaised) {
  eng::Event<int> event;
  Lines seen;
  // Declared before the handlers, which capture the tokens by reference: `add` returns the value
  // only after the lambda is built, so a copy would stay 0.
  eng::Event<int>::Token self = 0;
  eng::Event<int>::Token later = 0;
  self = event.add([&](int v) {
    seen.push_back("self " + std::to_string(v));
    event.remove(self);
  });
  // Stands before `later` in the calling order, so its removal takes effect within the same raise,
  // whereas the handler it adds has to wait for the next.
  event.add([&](int v) {
    seen.push_back("remover " + std::to_string(v));
    event.remove(later);
    event.add([&](int w) { seen.push_back("added " + std::to_string(w)); });
  });
  later = event.add([&](int v) { seen.push_back("later " + std::to_string(v)); });
  event.raise(1);
  EXPECT_EQ(seen, (Lines{"self 1", "remover 1"}));
  seen.clear();
  event.raise(2);
  // "added 1" was not called for raise 1; the remover adds one more each raise.
  EXPECT_EQ(seen, (Lines{"remover 2", "added 2"}));
}

TEST(Event, RemoveByIdentityTakesTheLastMatchingEntry) {
  eng::Event<int> event;
  Lines seen;
  Listener a{&seen, "a"};
  Listener b{&seen, "b"};
  event.add(&a, &Listener::on);
  event.add(&b, &Listener::on);
  event.add(&a, &Listener::on);  // twice, as a delegate may hold it
  // The entries are a, b, a. Taking the last leaves a, b and gives "a 7", "b 7"; taking the first
  // would give "b 7", "a 7".
  EXPECT_TRUE(event.remove(&a, &Listener::on));
  event(7);
  EXPECT_EQ(seen, (Lines{"a 7", "b 7"}));
  EXPECT_TRUE(event.remove(&a, &Listener::on));
  // Both entries of `a` are gone by now, so nothing matches and only `b` remains.
  EXPECT_FALSE(event.remove(&a, &Listener::on));
  EXPECT_EQ(event.size(), 1u);

  // A handler removing another identity mid-raise: the removed one is skipped.
  seen.clear();
  eng::Event<int> second;
  // Added ahead of `b`, so the removal happens before `b` has its turn.
  second.add([&](int) { second.remove(&b, &Listener::on); });
  second.add(&b, &Listener::on);
  second.raise(1);
  EXPECT_TRUE(seen.empty());
}

TEST(Event, ExceptionReachesTheRaiserUnlessRaisedIsolated) {
  eng::Event<> event;
  int after = 0;
  event.add([] { throw std::runtime_error("handler boom"); });
  event.add([&] { ++after; });
  // A plain raise stops at the throwing handler, so `after` stays 0. The isolated raise logs the
  // message under the given label and goes on to the second handler.
  EXPECT_THROW(event.raise(), std::runtime_error);
  EXPECT_EQ(after, 0);
  eng::Log log;
  log.set_enabled(true);
  log.set_echo(false);
  log.start_capture();
  event.raise_isolated(log, "test event");
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.contains("test event: handler boom"));
}

class MainQueueTest : public testsupport::EngineTest {};

TEST_F(MainQueueTest, WorkPostedFromAnotherThreadRunsInTheNextFramesQueuePhase) {
  Lines seen;
  engine.add_frame_hook(eng::FramePhase::kLateUpdate, [&] { seen.push_back("late"); });
  engine.add_frame_hook(eng::FramePhase::kDraw, [&] { seen.push_back("draw"); });
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      engine.main_queue().post([&seen, i] { seen.push_back("work " + std::to_string(i)); });
    }
  });
  // Joining first puts all 100 items in the queue before the frame and keeps `seen` on one thread,
  // as the worker only posts.
  worker.join();
  EXPECT_TRUE(seen.empty());
  frame();
  // One "late", 100 work items and one "draw", so the work fills indexes 1 to 100 in posting
  // order.
  ASSERT_EQ(seen.size(), 102u);
  EXPECT_EQ(seen.front(), "late");
  EXPECT_EQ(seen[1], "work 0");
  EXPECT_EQ(seen[100], "work 99");
  EXPECT_EQ(seen.back(), "draw");
}

TEST_F(MainQueueTest, WorkPostedWhileTheQueueDrainsWaitsForTheNextFrame) {
  Lines seen;
  engine.main_queue().post([&] {
    seen.push_back("first");
    engine.main_queue().post([&] { seen.push_back("posted while draining"); });
  });
  frame();
  EXPECT_EQ(seen, (Lines{"first"}));
  // The inner item is held over, so work that posts itself again runs once a frame instead of
  // keeping the drain going forever.
  EXPECT_FALSE(engine.main_queue().empty());
  frame();
  EXPECT_EQ(seen, (Lines{"first", "posted while draining"}));
}

TEST_F(MainQueueTest, WorkForADestroyedObjectIsSkippedAndFailuresAreIsolated) {
  Lines seen;
  auto& doomed = engine.create_object("Doomed");
  auto& kept = engine.create_object("Kept");
  engine.main_queue().post(eng::Ref<eng::Object>(&doomed), [&] { seen.push_back("doomed"); });
  // Placed between the two others so that "kept" shows the drain continuing after a failure.
  engine.main_queue().post([] { throw std::runtime_error("work boom"); });
  engine.main_queue().post(eng::Ref<eng::Object>(&kept), [&] { seen.push_back("kept"); });
  doomed.destroy();
  frame();  // the destruction takes effect after the queue phase of this frame
  EXPECT_EQ(seen, (Lines{"doomed", "kept"}));
  EXPECT_TRUE(logged("main-thread work: work boom"));

  seen.clear();
  eng::Ref<eng::Object> gone(engine.create_object("Gone"));
  gone->engine().find("Gone")->destroy();
  frame();
  // The handle is already null when the work is posted, so the frame drops the item without
  // calling it.
  engine.main_queue().post(gone, [&] { seen.push_back("gone"); });
  frame();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
