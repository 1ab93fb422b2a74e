// Routines and GCC 12's handling of temporaries in co_await expressions: conditions and nested
// routines that own strings, over many routines that end every way a routine can end (run under
// AddressSanitizer to see a double free or a use after free).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Journal;
using Lines = std::vector<std::string>;

// Long enough that a string copy lives on the heap (a short one would hide a double free).
std::string heap_string(const std::string& tag) {
  return tag + " is a name long enough to live on the heap";
}

// The shapes GCC 12 destroys twice are refused by wait_until; named or owning nothing is fine.
auto owning_condition = [name = std::string()] { return name.empty(); };
auto shared_condition = [state = std::make_shared<bool>()] { return *state; };
bool flag_for_conditions = false;
auto pointer_condition = [flag = &flag_for_conditions] { return *flag; };
using Owning = decltype(owning_condition);
using Shared = decltype(shared_condition);
using Pointer = decltype(pointer_condition);
static_assert(!eng::CoAwaitSafeCondition<Owning>);
static_assert(!eng::CoAwaitSafeCondition<Shared>);
static_assert(eng::CoAwaitSafeCondition<Owning&>);
static_assert(eng::CoAwaitSafeCondition<const Shared&>);
static_assert(eng::CoAwaitSafeCondition<Pointer>);

// Makes the condition inside an ordinary function: the closure never is a co_await temporary.
std::function<bool()> gate_condition(const bool* gate, std::string name) {
  return [gate, name] { return *gate && name.size() > 20; };
}

class Waiter : public eng::Behaviour {
  ENGINE_CLASS(Waiter, eng::Behaviour)
 public:
  Journal& journal() { return engine().service<Journal>(); }

  // Each form of a condition that reads a string the routine owns, once the gate opens.
  eng::Routine named_condition(std::string name) {
    auto ready = [this, name] { return open && name.size() > 20; };
    co_await eng::wait_until(ready);
    journal().add("named " + name);
  }
  eng::Routine reference_capture(std::string name) {
    co_await eng::wait_until([this, &name] { return open && name.size() > 20; });
    journal().add("reference " + name);
  }
  eng::Routine moved_function(std::string name) {
    std::function<bool()> ready = [this, name] { return open && name.size() > 20; };
    co_await eng::wait_until(std::move(ready));
    journal().add("moved " + name);
  }
  eng::Routine made_elsewhere(std::string name) {
    co_await eng::wait_until(gate_condition(&open, name));
    journal().add("made " + name);
  }

  // Nested routines with string locals and string arguments built in the co_await expression.
  eng::Routine leaf(std::string name) {
    std::string local = name + " (leaf local)";
    co_await eng::next_frame();
    auto ready = [this, local] { return open && !local.empty(); };
    co_await eng::wait_until(ready);
    journal().add("leaf " + local);
  }
  eng::Routine middle(std::string name) {
    std::string local = name + " (middle local)";
    co_await leaf(local + " child");
    co_await leaf(std::string("second child of ") + local);
    journal().add("middle " + local);
  }
  eng::Routine root(std::string name) {
    std::string local = heap_string(name);
    co_await middle(local);
    journal().add("root " + local);
  }

  // Every other awaitable, each with strings made for that wait.
  eng::Routine every_wait(std::string name) {
    for (int round = 0;; ++round) {
      std::string label = name + " round " + std::to_string(round);
      co_await eng::wait_seconds(0.05);
      co_await eng::wait_real_seconds(0.05);
      co_await eng::next_frame();
      co_await eng::end_of_frame();
      journal().add(label);
    }
  }

  bool open = false;
};

class RoutineAwaitTest : public testsupport::EngineTest {
 protected:
  Waiter& waiter(const std::string& name) {
    return engine.create_object(name).add_component<Waiter>();
  }
  Journal& journal() { return engine.service<Journal>(); }
};

TEST_F(RoutineAwaitTest, ConditionsOwningStringsEndCleanlyHoweverTheirRoutineEnds) {
  using Form = eng::Routine (Waiter::*)(std::string);
  const std::vector<std::pair<const char*, Form>> forms = {
      {"named", &Waiter::named_condition},
      {"reference", &Waiter::reference_capture},
      {"moved", &Waiter::moved_function},
      {"made", &Waiter::made_elsewhere},
  };
  constexpr int kRounds = 30;
  for (const auto& [label, form] : forms) {
    SCOPED_TRACE(label);
    for (int i = 0; i < kRounds; ++i) {
      // Ends by its gate opening, by being stopped, or with its destroyed host.
      auto& w = waiter("W" + std::to_string(i));
      std::string name = heap_string(std::to_string(i));
      w.start_routine((w.*form)(name), "wait");
      frames(2);
      switch (i % 3) {
        case 0: w.open = true; break;
        case 1: w.stop_routine("wait"); break;
        case 2: w.object().destroy(); break;
      }
      frames(2);
      Lines expected;
      if (i % 3 == 0) expected.push_back(std::string(label) + " " + name);
      EXPECT_EQ(journal().take(), expected) << "round " << i;
      if (i % 3 != 2) w.object().destroy();
    }
    frame();
    EXPECT_EQ(engine.routines().size(), 0u);
  }
}

TEST_F(RoutineAwaitTest, NestedRoutinesWithStringLocalsAndArgumentsRunAndEndCleanly) {
  constexpr int kRounds = 40;
  for (int i = 0; i < kRounds; ++i) {
    auto& w = waiter("N" + std::to_string(i));
    w.open = true;
    w.start_routine(w.root(std::to_string(i)), "root");
    // Round 1 of 4 runs to the end; the others end inside the first leaf, the second leaf or
    // with the host.
    switch (i % 4) {
      case 0: frames(6); break;
      case 1: frame(); w.stop_routine("root"); break;
      case 2: frames(3); w.stop_routine("root"); break;
      case 3: frames(3); w.object().destroy(); break;
    }
    frames(2);
    Lines lines = journal().take();
    if (i % 4 == 0) {
      std::string root = heap_string(std::to_string(i));
      std::string middle = root + " (middle local)";
      EXPECT_EQ(lines, (Lines{"leaf " + middle + " child (leaf local)",
                              "leaf second child of " + middle + " (leaf local)",
                              "middle " + middle, "root " + root}));
    } else if (i % 4 == 1) {
      EXPECT_EQ(lines, Lines{}) << "round " << i;
    } else {
      EXPECT_EQ(lines.size(), 1u) << "round " << i << ": only the first leaf ended";
    }
    if (i % 4 != 3) w.object().destroy();
  }
  frame();
  EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(RoutineAwaitTest, TimedFrameAndEndOfFrameWaitsWithStringLocalsOverManyRounds) {
  auto& w = waiter("T");
  std::string name = heap_string("timed");
  w.start_routine(w.every_wait(name), "timed");
  // A round takes 3 + 3 + 1 frames (the end-of-frame wait resumes in the frame it began in).
  frames(7 * 50);
  EXPECT_EQ(journal().take().size(), 50u);
  w.stop_routine("timed");
  frames(10);
  EXPECT_EQ(journal().take(), Lines{});
  EXPECT_EQ(engine.routines().size(), 0u);
}

eng::Routine note(Journal* journal, std::string text) {
  journal->add(text);
  co_return;
}

eng::Routine await_finished(Journal* journal) {
  eng::Routine finished = note(journal, heap_string("stepped by hand"));
  EXPECT_FALSE(finished.step());
  co_await std::move(finished);  // already at its end: go on at once
  journal->add("went on");
}

TEST_F(RoutineAwaitTest, AwaitingARoutineAlreadyAtItsEndGoesOnAtOnce) {
  auto& w = waiter("F");
  eng::RoutineId id = w.start_routine(await_finished(&journal()));
  EXPECT_EQ(journal().take(), (Lines{heap_string("stepped by hand"), "went on"}));
  EXPECT_FALSE(w.routine_running(id));
}

}  // namespace
