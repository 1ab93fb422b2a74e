// Routines: where each wait resumes, nesting, stopping by name, and the end of a routine with
// its host (destroyed or deactivated) or with the object whose member it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Journal;
using Lines = std::vector<std::string>;

// Writes "freed <tag>" when the routine frame holding it is freed.
struct FrameMarker {
  // A plain pointer that the destructor writes through, so the journal must outlive each routine
  // frame that holds a marker.
  Journal* journal;
  std::string tag;
  ~FrameMarker() { journal->add("freed " + tag); }
};

// The routines here are member coroutines, so their frames keep using this Runner through the
// implicit this pointer, even when another object hosts them.
class Runner : public eng::Behaviour {
  ENGINE_CLASS(Runner, eng::Behaviour)
 public:
  Journal& journal() { return engine().service<Journal>(); }

  // "<tag>:0" now, then "<tag>:1", "<tag>:2" in the next two frames.
  eng::Routine steps(std::string tag) {
    // The marker is a local of the coroutine body, so it is destroyed when the body ends or when a
    // suspended frame is freed. The tag is taken by value because the frame outlives the call that
    // created it.
    FrameMarker marker{&journal(), tag};
    journal().add(tag + ":0");
    co_await eng::next_frame();
    journal().add(tag + ":1");
    co_await eng::next_frame();
    journal().add(tag + ":2");
  }
  eng::Routine forever(int* count) {
    for (;;) {
      // The wait comes before the count, so the start call adds nothing and the count equals the
      // number of times the routine was resumed.
      co_await eng::next_frame();
      ++*count;
    }
  }
  eng::Routine every_end_of_frame(int* count) {
    for (;;) {
      co_await eng::end_of_frame();
      ++*count;
    }
  }
  eng::Routine child(std::string tag, bool wait) {
    journal().add(tag + " child:0");
    if (wait) co_await eng::next_frame();
    journal().add(tag + " child:1");
  }
  eng::Routine parent(std::string tag, bool child_waits) {
    journal().add(tag + " parent:0");
    co_await child(tag, child_waits);
    journal().add(tag + " parent:1");
  }
  eng::Routine failing_child() {
    co_await eng::next_frame();
    // Thrown after a suspension, so the error must travel through the parent's co_await in a later
    // frame, not out of the start call.
    throw std::runtime_error("child boom");
  }
  eng::Routine parent_of_failing() {
    co_await failing_child();
    journal().add("after failing child");
  }
  eng::Routine fail_after_a_frame() {
    co_await eng::next_frame();
    throw std::runtime_error("boom");
  }
  eng::Routine fail_at_once() {
    throw std::runtime_error("early boom");
    // Never reached, but its presence makes this function a coroutine. Without it the throw would
    // happen while the argument of start_routine is being evaluated, before any routine exists.
    co_return;
  }
  eng::Routine stop_self(std::string name) {
    co_await eng::next_frame();
    // Stopping does not cut the running segment short: the line after it is still written, and the
    // routine ends at its next co_await.
    stop_routine(name);
    journal().add("stopped myself");
    co_await eng::next_frame();
    journal().add("never");
  }
  eng::Routine starter() {
    co_await eng::next_frame();
    // Runs from inside a resumed routine, so "inner:0" is written in frame 1, "inner:1" in frame 2
    // and "inner:2" in frame 3.
    start_routine(steps("inner"), "inner");
  }
};

class RoutineTest : public testsupport::EngineTest {
 protected:
  Runner& runner(const std::string& name = "R") {
    return engine.create_object(name).add_component<Runner>();
  }
  Journal& journal() { return engine.service<Journal>(); }
};

TEST_F(RoutineTest, FirstSegmentRunsInsideTheStartCallThenOneSegmentPerFrame) {
  auto& r = runner();
  eng::RoutineId id = r.start_routine(r.steps("a"), "a");
  EXPECT_TRUE(id);
  EXPECT_EQ(journal().take(), (Lines{"a:0"}));
  frame();
  EXPECT_EQ(journal().take(), (Lines{"a:1"}));
  EXPECT_TRUE(r.routine_running(id));
  frame();
  // The frame is freed in the same step that runs the last segment, not one frame later.
  EXPECT_EQ(journal().take(), (Lines{"a:2", "freed a"}));
  EXPECT_FALSE(r.routine_running(id));
}

struct WaitCase {
  const char* name;
  // A factory rather than a ready awaiter, because a condition must capture the address of the
  // flag local to its own case.
  std::function<eng::WaitAwaiter(bool* flag)> wait;
  double time_scale;
  uint64_t resume_frame;  // 0: not within the 120 frames stepped
  bool flag = false;
  uint64_t set_flag_at = 0;  // the flag is set in this frame's update phase
};

// The frame outlives the call, so time and resumed are pointers that must stay valid for as long
// as the routine can be resumed. A result still at 0 means the wait has not ended.
eng::Routine wait_once(eng::WaitAwaiter wait, const eng::Time* time, uint64_t* resumed) {
  co_await std::move(wait);
  *resumed = time->frame_count();
}

TEST_F(RoutineTest, WaitsResumeInTheExpectedFrame) {
  const std::vector<WaitCase> cases = {
      {"next frame", [](bool*) { return eng::next_frame(); }, 1.0, 1},
      {"zero seconds: a later frame", [](bool*) { return eng::wait_seconds(0); }, 1.0, 1},
      {"0.5 s scaled", [](bool*) { return eng::wait_seconds(0.5); }, 1.0, 30},
      {"0.5 s scaled at time scale 0.5", [](bool*) { return eng::wait_seconds(0.5); }, 0.5, 60},
      {"0.5 s scaled at time scale 0: frozen", [](bool*) { return eng::wait_seconds(0.5); }, 0.0,
       0},
      {"0.5 s real time at time scale 0", [](bool*) { return eng::wait_real_seconds(0.5); }, 0.0,
       30},
      {"end of frame", [](bool*) { return eng::end_of_frame(); }, 1.0, 1},
      {"until a flag set in frame 7", [](bool* f) { return eng::wait_until([f] { return *f; }); },
       1.0, 7, false, 7},
      {"until a flag already set: checked from the next frame",
       [](bool* f) { return eng::wait_until([f] { return *f; }); }, 1.0, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case starts the frame count afresh and keeps one case's time scale and
    // routines out of the next.
    eng::Engine e;
    e.log().set_echo(false);
    auto& r = e.create_object("R").add_component<Runner>();
    bool flag = c.flag;
    e.add_frame_hook(eng::FramePhase::kUpdate, [&] {
      // Stepped frames count from 1, so a set_flag_at of 0 never matches and the flag keeps its
      // initial value.
      if (e.time().frame_count() == c.set_flag_at) flag = true;
    });
    e.time().set_time_scale(c.time_scale);
    uint64_t resumed = 0;
    r.start_routine(wait_once(c.wait(&flag), &e.time(), &resumed));
    EXPECT_EQ(resumed, 0u) << "no wait resumes inside the start call";
    // Half a second takes 30 frames, so a frame lasts 1/60 s. At scale 0.5 each frame adds 1/120
    // s, which gives 60 frames. Stepping 120 leaves room for both and shows that scale 0 never
    // finishes.
    e.step_frames(120);
    EXPECT_EQ(resumed, c.resume_frame);
  }
}

TEST_F(RoutineTest, ScaledWaitResumesOnceTheTimeScaleIsBack) {
  auto& r = runner();
  uint64_t resumed = 0;
  engine.time().set_time_scale(0);
  r.start_routine(wait_once(eng::wait_seconds(0.5), &engine.time(), &resumed));
  frames(100);
  EXPECT_EQ(resumed, 0u);
  engine.time().set_time_scale(1);
  // One frame short of the 30 that half a second needs. The 100 frozen frames added nothing to the
  // wait, so it ends in frame 100 + 30 = 130.
  frames(29);
  EXPECT_EQ(resumed, 0u);
  frame();
  EXPECT_EQ(resumed, 130u);
}

TEST_F(RoutineTest, EndOfFrameWaitBegunAtTheEndOfAFrameWaitsForTheNextOne) {
  auto& r = runner();
  int count = 0;
  // Each resume loops straight into a new end-of-frame wait. If that wait were served in the same
  // frame, the count would exceed one per frame.
  r.start_routine(r.every_end_of_frame(&count));
  frames(3);
  EXPECT_EQ(count, 3);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentGoesOn) {
  auto& r = runner();
  r.start_routine(r.parent("w", true));
  EXPECT_EQ(journal().take(), (Lines{"w parent:0", "w child:0"}));
  frame();
  EXPECT_EQ(journal().take(), (Lines{"w child:1", "w parent:1"}));

  // A child that never suspends: the parent goes on inside the same call.
  r.start_routine(r.parent("s", false));
  EXPECT_EQ(journal().take(), (Lines{"s parent:0", "s child:0", "s child:1", "s parent:1"}));

  // A child's exception ends the parent too, and is logged.
  r.start_routine(r.parent_of_failing(), "nest");
  frame();
  EXPECT_TRUE(logged("routine nest: child boom"));
  frame();
  EXPECT_EQ(journal().take(), Lines{});
  // The parent is gone as well as the child, and the two earlier parents ended by themselves, so
  // nothing is left on this host.
  EXPECT_EQ(engine.routines().count_on(r), 0);
}

TEST_F(RoutineTest, StopByNameEndsEveryInstanceOfThatName) {
  auto& r = runner();
  int blinks = 0;
  int others = 0;
  eng::RoutineId first = r.start_routine(r.forever(&blinks), "blink");
  r.start_routine(r.forever(&blinks), "blink");
  r.start_routine(r.forever(&blinks), "blink");
  eng::RoutineId other = r.start_routine(r.forever(&others), "other");
  frame();
  EXPECT_EQ(blinks, 3);
  // After one frame the three blinkers have added 3 and the other routine 1. The stop holds the
  // first total at 3, while two more frames bring the second to 3.
  r.stop_routine("blink");
  EXPECT_FALSE(r.routine_running(first));
  EXPECT_TRUE(r.routine_running(other));
  frames(2);
  EXPECT_EQ(blinks, 3);
  EXPECT_EQ(others, 3);
  EXPECT_EQ(engine.routines().count_on(r), 1);
  r.stop_routine(other);
  frame();
  EXPECT_EQ(others, 3);
}

TEST_F(RoutineTest, RoutineMayStopItselfOrStartAnother) {
  auto& r = runner();
  r.start_routine(r.stop_self("me"), "me");
  r.start_routine(r.starter());
  frames(3);
  EXPECT_EQ(journal().take(),
            (Lines{"stopped myself", "inner:0", "inner:1", "inner:2", "freed inner"}));
  EXPECT_EQ(engine.routines().count_on(r), 0);
}

TEST_F(RoutineTest, RoutinesDieWithTheirHostAndItsSubtree) {
  auto& holder = engine.create_object("Holder");
  auto& r = engine.create_object("Child", &holder).add_component<Runner>();
  r.start_routine(r.steps("a"));
  journal().take();
  // Destruction is deferred: the child Runner can still be used below, and its routine frames are
  // not freed until the next frame is stepped.
  holder.destroy();
  // The first segment of a routine started on a doomed host still runs inside the call.
  r.start_routine(r.steps("late"));
  EXPECT_EQ(journal().take(), (Lines{"late:0"}));
  frame();
  // Never resumed; both frames are freed with the host.
  EXPECT_EQ(journal().take(), (Lines{"freed a", "freed late"}));
  frames(3);
  EXPECT_EQ(journal().take(), Lines{});
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineTest, RoutinesEndWhenTheHostIsDeactivated) {
  auto& r = runner();
  eng::RoutineId id = r.start_routine(r.steps("a"));
  journal().take();
  // Deactivation ends the routine at once, before any frame is stepped, and activating the object
  // again does not bring it back.
  r.object().set_active(false);
  EXPECT_FALSE(r.routine_running(id));
  frame();
  r.object().set_active(true);
  frames(3);
  EXPECT_EQ(journal().take(), (Lines{"freed a"}));

  // Starting on an inactive object does nothing and warns.
  r.object().set_active(false);
  EXPECT_FALSE(r.start_routine(r.steps("b"), "b"));
  EXPECT_TRUE(logged("routine b not started"));
}

TEST_F(RoutineTest, MemberRoutineOfADeadObjectIsNeverResumed) {
  auto& host = runner("Host");
  auto& other = runner("Other");
  // Host runs a routine that is a member of Other. Once Other is destroyed, resuming would use a
  // dead this pointer, so the routine has to end although its host lives on.
  host.start_routine(other.steps("o"));
  journal().take();
  other.object().destroy();
  frames(3);
  EXPECT_EQ(journal().take(), (Lines{"freed o"}));
  EXPECT_EQ(engine.routines().count_on(host), 0);
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
  auto& r = runner();
  int count = 0;
  r.start_routine(r.forever(&count), "counter");
  eng::RoutineId failing = r.start_routine(r.fail_after_a_frame(), "fails");
  eng::RoutineId early = r.start_routine(r.fail_at_once(), "early");
  r.start_routine(r.fail_after_a_frame());  // unnamed: the log names the host's class
  // The first segment runs inside start_routine, yet its exception does not reach the caller: it
  // is logged and the returned id is no longer running.
  EXPECT_TRUE(logged("routine early: early boom"));
  EXPECT_FALSE(r.routine_running(early));
  frames(3);
  EXPECT_TRUE(logged("routine fails: boom"));
  EXPECT_TRUE(logged("routine on Runner: boom"));
  EXPECT_FALSE(r.routine_running(failing));
  EXPECT_EQ(count, 3);

  // A wait condition that throws ends its routine the same way.
  uint64_t resumed = 0;
  // The return type must be spelled out, since a lambda that only throws would otherwise return
  // void and could not serve as a condition.
  r.start_routine(wait_once(eng::wait_until([]() -> bool { throw std::runtime_error("cond"); }),
                            &engine.time(), &resumed),
                  "cond");
  frame();
  EXPECT_TRUE(logged("routine cond: wait condition: cond"));
  // The body is not resumed after the condition throws, so the line behind the co_await never
  // stores a frame number.
  EXPECT_EQ(resumed, 0u);
  EXPECT_EQ(count, 4);
}

// Tells, when the routine frame holding it is freed, whether its host still exists.
struct HostCheck {
  eng::Ref<Runner> host;
  Lines* out;
  ~HostCheck() { out->push_back(host ? "host alive" : "host gone"); }
};

eng::Routine hold(eng::Ref<Runner> host, Lines* out) {
  HostCheck check{host, out};
  // Loops without end so that the frame is still suspended when the engine is destroyed.
  for (;;) co_await eng::next_frame();
}

TEST_F(RoutineTest, EngineShutdownFreesSuspendedRoutinesWhileTheTreeIsWhole) {
  // Declared outside the engine's scope because the routine frame writes into it while the engine
  // is being destroyed.
  Lines out;
  {
    eng::Engine e;
    auto& r = e.create_object("R").add_component<Runner>();
    r.start_routine(hold(eng::Ref<Runner>(r), &out));
    e.step();
  }
  EXPECT_EQ(out, (Lines{"host alive"}));
}

}  // namespace
