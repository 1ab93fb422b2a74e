// Deferred destruction: readable until the end of the frame, null afterwards, whole subtrees with
// their components and routines, and every way of asking twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Journal;
using enginetest::Probe;
using Lines = std::vector<std::string>;

// Each test builds objects through `probed`, asks for their destruction, steps one frame and
// compares the lines the probes wrote to the journal. Journal, handle table and routines all
// belong to the fixture's engine, so destruction shows up in them only after `frame()`. `take()`
// hands over the lines and empties the journal, which is why several tests call it once to drop
// the start-up lines before the frame they check.
class DestructionTest : public testsupport::EngineTest {
 protected:
  Journal& journal() { return engine.service<Journal>(); }
  eng::SceneObject& probed(const std::string& name, eng::SceneObject* parent = nullptr) {
    auto& o = engine.create_object(name, parent);
    o.add_component<Probe>();
    return o;
  }
};

// The loop never ends, so `marker` is destroyed only when the engine frees the suspended
// coroutine. Its line therefore dates that moment in the journal, which must outlive the routine.
eng::Routine idle(Journal* journal) {
  struct Marker {
    Journal* j;
    ~Marker() { j->add("routine freed"); }
  } marker{journal};
  for (;;) co_await eng::next_frame();
}

TEST_F(DestructionTest, ObjectStaysReadableUntilTheEndOfTheFrameThenItsHandlesAreNull) {
  eng::Ref<eng::SceneObject> a(probed("A"));
  eng::Ref<Probe> script(a->get_component<Probe>());
  frame();
  std::vector<std::string> seen;
  // The request comes from inside A's own update, so the draw hook later in the same frame sees
  // the object pending but still readable.
  journal().once("A:update", [&] { a->destroy(); });
  engine.add_frame_hook(eng::FramePhase::kDraw, [&] {
    if (a) seen.push_back(a->name() + (a->destroy_pending() ? " pending" : " live"));
  });
  frame();
  EXPECT_EQ(seen, (Lines{"A pending"}));
  EXPECT_EQ(a, nullptr);
  EXPECT_EQ(script, nullptr);
  // Comparing a dead handle with null is allowed; reaching through it throws.
  EXPECT_THROW((void)a->name(), eng::NullReferenceError);
  EXPECT_THROW((void)script->label(), eng::NullReferenceError);
  EXPECT_EQ(engine.find("A", true), nullptr);
}

TEST_F(DestructionTest, DestroyingTakesTheSubtreeItsComponentsAndRoutines) {
  // Counted before anything is created. Four objects and four probes take eight handles; the
  // subtree must give back six, leaving two.
  size_t before = engine.handles().live_count();
  auto& p = probed("P");
  auto& c = probed("C", &p);
  auto& g = probed("G", &c);
  probed("Sibling");
  eng::Ref<eng::SceneObject> child(c);
  eng::Ref<Probe> grandchild_script(g.get_component<Probe>());
  g.get_component<Probe>()->start_routine(idle(&journal()));
  frame();
  journal().take();
  p.destroy();
  frame();
  // The doomed subtree gets no steps and its routine is not resumed (freed in the routine
  // phase); disable notices go parents first, then destroy notices in the same order.
  EXPECT_EQ(journal().take(),
            (Lines{"Sibling:update", "routine freed", "Sibling:late", "Sibling:gui", "P:disable",
                   "C:disable", "G:disable", "P:destroy", "C:destroy", "G:destroy"}));
  EXPECT_EQ(child, nullptr);
  EXPECT_EQ(grandchild_script, nullptr);
  EXPECT_EQ(engine.routines().size(), 0u);
  EXPECT_EQ(engine.handles().live_count(), before + 2);  // Sibling and its probe
  frame();
  EXPECT_EQ(journal().take(), (Lines{"Sibling:update", "Sibling:late", "Sibling:gui"}));
}

TEST_F(DestructionTest, DestroyingTwiceOrByBothParentAndChildIsHarmless) {
  auto& p = probed("P");
  auto& c = probed("C", &p);
  c.destroy();
  p.destroy();
  p.destroy();
  // Nothing is flushed before `frame()`, so these later requests still reach live objects. C is
  // asked for directly, through P's subtree, and through its probe.
  c.get_component<Probe>()->object().destroy();
  engine.destroy(*c.get_component<Probe>());
  frame();
  auto lines = journal().take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "C:destroy"), 1);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "P:destroy"), 1);
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(DestructionTest, DestroyingOneComponentKeepsTheObject) {
  auto& a = probed("A");
  auto& second = a.add_component<enginetest::ProbeB>();
  eng::Ref<enginetest::ProbeB> ref(second);
  frame();
  journal().take();
  engine.destroy(second);
  frame();
  // The doomed component gets no update in its last frame, only its disable and destroy notices,
  // while the first probe runs as usual.
  EXPECT_EQ(journal().take(), (Lines{"A:update", "A:late", "A:gui", "A.B:disable", "A.B:destroy"}));
  EXPECT_EQ(ref, nullptr);
  EXPECT_EQ(a.components().size(), 1u);
  EXPECT_EQ(a.get_component<enginetest::ProbeB>(), nullptr);
  frame();
  EXPECT_EQ(journal().take(), (Lines{"A:update", "A:late", "A:gui"}));
}

TEST_F(DestructionTest, DestructionAskedForInOnDestroyHappensInTheSameFlush) {
  probed("A");
  probed("B");
  // B's request arrives while A is already being flushed; empty roots after a single frame show
  // that it did not wait for the next one.
  journal().once("A:destroy", [&] { engine.find("B")->destroy(); });
  engine.find("A")->destroy();
  frame();
  EXPECT_TRUE(engine.roots().empty());
}

TEST_F(DestructionTest, ScriptsThatNeverWokeGetNoDestroyNotice) {
  auto& sleeping = engine.create_object("Sleeping");
  // Must come before the probe is added, or the probe could wake and would then be owed a notice.
  sleeping.set_active(false);
  sleeping.add_component<Probe>();
  sleeping.destroy();
  frame();
  EXPECT_EQ(journal().take(), Lines{});
  EXPECT_EQ(engine.find("Sleeping", true), nullptr);
}

TEST_F(DestructionTest, StaleHandleDoesNotReachTheObjectThatReusesItsSlot) {
  eng::Ref<eng::SceneObject> old(engine.create_object("Old"));
  // Read before the destruction, since the handle throws once the object is gone.
  uint32_t slot = old->handle().slot;
  old->destroy();
  frame();
  auto& fresh = engine.create_object("Fresh");
  // Without slot reuse the checks below would prove nothing, hence an assertion that stops the
  // test.
  ASSERT_EQ(fresh.handle().slot, slot);
  EXPECT_EQ(old, nullptr);
  EXPECT_EQ(eng::Ref<eng::SceneObject>(fresh)->name(), "Fresh");
}

}  // namespace
