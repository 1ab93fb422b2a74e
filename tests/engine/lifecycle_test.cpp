// Lifecycle order of components, the phase order of one frame, application notices and the
// isolation of exceptions at every callback boundary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/installer.h"
#include "engine/reflect/dispatch.h"
#include "tests/engine/probe.h"
#include "tests/support/engine_fixture.h"

namespace {

using enginetest::Journal;
using enginetest::Probe;
using enginetest::ProbeB;
using Lines = std::vector<std::string>;

// Call this before the engine does any work: the exception tests look for their lines with
// log().contains, so the log has to be enabled and capturing by then. Echo is off.
void quiet(eng::Engine& engine) {
  engine.log().set_enabled(true);
  engine.log().set_echo(false);
  engine.log().start_capture();
}

// One row of the order table: run builds and steps a scene, and expected is the complete journal
// afterwards, so an extra line fails the row as surely as a missing one.
struct LifecycleCase {
  const char* name;
  std::function<void(eng::Engine&, Journal&)> run;
  Lines expected;
};

// Finds inactive objects too. The result is dereferenced unchecked, so the name must exist.
eng::SceneObject& object(eng::Engine& e, const char* name) {
  return *e.find(name, true);
}

// Built once, on the first call. In the expected lines "A:update" is an object and its event, "#2"
// marks the second frame, "X.B" is the ProbeB on X, and words such as "added" come from the row
// itself. The functions get engine and journal as arguments, so rows share no state.
const std::vector<LifecycleCase>& lifecycle_cases() {
  static const std::vector<LifecycleCase> cases = {
      {"added between frames: awake and enable inside the add, start before the first update",
       [](eng::Engine& e, Journal& j) {
         e.create_object("A").add_component<Probe>();
         // Splits the journal: what the add itself causes stands before this line, what the frames
         // cause stands after it.
         j.add("added");
         e.step_frames(2);
       },
       {"A:awake", "A:enable", "added", "#1", "A:start", "A:update", "A:late", "A:gui", "#2",
        "A:update", "A:late", "A:gui"}},

      {"added in frame k starts in frame k+1",
       [](eng::Engine& e, Journal& j) {
         e.create_object("A").add_component<Probe>();
         e.create_object("B");
         // B is there already as an empty object; its probe is added in the middle of the update
         // step. It wakes at once but gets no late or gui in frame 1, and its start comes first in
         // frame 2.
         j.once("A:update", [&e] { object(e, "B").add_component<Probe>(); });
         e.step_frames(2);
       },
       {"A:awake", "A:enable", "#1", "A:start", "A:update", "B:awake", "B:enable", "A:late",
        "A:gui", "#2", "B:start", "A:update", "B:update", "A:late", "B:late", "A:gui", "B:gui"}},

      {"added during a start step starts in the next frame",
       [](eng::Engine& e, Journal& j) {
         e.create_object("A").add_component<Probe>();
         // The start step is still running when B appears, yet it does not pick B up: B:start
         // follows "#2", although B:awake and B:enable are written at once.
         j.once("A:start", [&e] { e.create_object("B").add_component<Probe>(); });
         e.step_frames(2);
       },
       {"A:awake", "A:enable", "#1", "A:start", "B:awake", "B:enable", "A:update", "A:late",
        "A:gui", "#2", "B:start", "A:update", "B:update", "A:late", "B:late", "A:gui", "B:gui"}},

      {"inactive object wakes on its first activation, inside set_active",
       [](eng::Engine& e, Journal& j) {
         auto& a = e.create_object("A");
         // Deactivating before the add is what holds awake back. In the opposite order the probe
         // would wake inside add_component.
         a.set_active(false);
         a.add_component<Probe>();
         e.step();
         a.set_active(true);
         j.add("activated");
         e.step();
       },
       {"#1", "A:awake", "A:enable", "activated", "#2", "A:start", "A:update", "A:late", "A:gui"}},

      {"child of an inactive holder wakes when the holder is activated",
       [](eng::Engine& e, Journal& j) {
         auto& holder = e.create_object("H");
         holder.set_active(false);
         // W is not deactivated itself; its parent alone keeps it from waking.
         e.create_object("W", &holder).add_component<Probe>();
         e.step();
         holder.set_active(true);
         j.add("activated");
       },
       {"#1", "W:awake", "W:enable", "activated"}},

      {"reparented into an active holder: wakes inside the move",
       [](eng::Engine& e, Journal& j) {
         auto& closed = e.create_object("Closed");
         closed.set_active(false);
         auto& w = e.create_object("W", &closed);
         w.add_component<Probe>();
         e.step();
         // The new parent is active, so this move makes W active in the tree for the first time.
         // That is why awake and enable come before "moved".
         w.set_parent(&e.create_object("Open"));
         j.add("moved");
         e.step();
       },
       {"#1", "W:awake", "W:enable", "moved", "#2", "W:start", "W:update", "W:late", "W:gui"}},

      {"reparented into an inactive holder: disabled, no more steps",
       [](eng::Engine& e, Journal& j) {
         auto& w = e.create_object("W");
         w.add_component<Probe>();
         e.step();
         auto& closed = e.create_object("Closed");
         closed.set_active(false);
         // Disable is written inside the move. W stays alive, but frame 2 has nothing to write for
         // it.
         w.set_parent(&closed);
         j.add("moved");
         e.step();
       },
       {"W:awake", "W:enable", "#1", "W:start", "W:update", "W:late", "W:gui", "W:disable", "moved",
        "#2"}},

      {"deactivate and reactivate: disable and enable, no second awake or start",
       [](eng::Engine& e, Journal&) {
         auto& a = e.create_object("A");
         a.add_component<Probe>();
         e.step();
         a.set_active(false);
         e.step();
         // Awake and start belong to the life of the component, not to an activation: only enable
         // comes again, and frame 3 goes straight to update.
         a.set_active(true);
         e.step();
       },
       {"A:awake", "A:enable", "#1", "A:start", "A:update", "A:late", "A:gui", "A:disable", "#2",
        "A:enable", "#3", "A:update", "A:late", "A:gui"}},

      {"deactivated before its first frame: start waits for the first active frame",
       [](eng::Engine& e, Journal&) {
         auto& a = e.create_object("A");
         a.add_component<Probe>();
         // Switched off after waking but before its start. The start is not lost in frame 1; it is
         // made up in frame 2, the first frame that finds A active.
         a.set_active(false);
         e.step();
         a.set_active(true);
         e.step();
       },
       {"A:awake", "A:enable", "A:disable", "#1", "A:enable", "#2", "A:start", "A:update", "A:late",
        "A:gui"}},

      {"woken disabled: awake only; enabling later enables and starts next frame",
       [](eng::Engine& e, Journal& j) {
         // Inside the begin and end pair awake is held back, so set_enabled(false) takes effect
         // before the probe wakes. Without the pair the add would have written "A:enable" at once.
         e.begin_build();
         e.create_object("A").add_component<Probe>().set_enabled(false);
         e.end_build();
         e.step();
         object(e, "A").get_component<Probe>()->set_enabled(true);
         j.add("enabled");
         e.step();
       },
       {"A:awake", "#1", "A:enable", "enabled", "#2", "A:start", "A:update", "A:late", "A:gui"}},

      {"a message reaches a sibling script that is not awake yet",
       [](eng::Engine& e, Journal& j) {
         // Must be set before the build, since X:awake is written when the build ends. The ping
         // goes out from there, so "X.B:Ping" stands before "X.B:awake".
         j.once("X:awake", [&e] { eng::send_to_all(object(e, "X"), "Ping"); });
         e.begin_build();
         auto& x = e.create_object("X");
         x.add_component<Probe>();
         x.add_component<ProbeB>();
         e.end_build();
       },
       {"X:awake", "X:Ping", "X.B:Ping", "X:enable", "X.B:awake", "X.B:enable"}},

      {"a message reaches a script on an inactive, never started object",
       [](eng::Engine& e, Journal&) {
         auto& a = e.create_object("A");
         a.set_active(false);
         a.add_component<Probe>();
         // A has not been woken, and still the message arrives. The step after it adds nothing but
         // the frame mark, so a message does not wake a script.
         eng::send_to_all(a, "Ping");
         e.step();
       },
       {"A:Ping", "#1"}},

      {"a find made in a component's own creation step sees the component",
       [](eng::Engine& e, Journal& j) {
         // Awake runs inside add_component, so the component has to be findable before its awake
         // is called. Otherwise this line would read "missing".
         j.once("A:awake", [&e, &j] { j.add(e.find_component<Probe>() ? "found" : "missing"); });
         e.create_object("A").add_component<Probe>();
       },
       {"A:awake", "found", "A:enable"}},

      {"destroy requested in update: no later steps, disable and destroy at the end of the frame",
       [](eng::Engine& e, Journal& j) {
         e.create_object("A").add_component<Probe>();
         e.create_object("B").add_component<Probe>();
         // The destruction waits: B finishes the frame first, and A:disable and A:destroy come at
         // its end. A itself drops out right after the request and gets no late or gui.
         j.once("A:update", [&e] { object(e, "A").destroy(); });
         e.step_frames(2);
       },
       {"A:awake", "A:enable", "B:awake", "B:enable", "#1", "A:start", "B:start", "A:update",
        "B:update", "B:late", "B:gui", "A:disable", "A:destroy", "#2", "B:update", "B:late",
        "B:gui"}},
  };
  return cases;
}

TEST(Lifecycle, OrderTable) {
  for (const auto& c : lifecycle_cases()) {
    SCOPED_TRACE(c.name);
    // A new engine for each row, so objects, frame numbers and journal lines start afresh.
    eng::Engine engine;
    quiet(engine);
    auto& journal = engine.service<Journal>();
    // Has to come before the row runs, so that the first frame gets its "#1" as well.
    enginetest::mark_frames(engine);
    c.run(engine, journal);
    EXPECT_EQ(journal.lines, c.expected);
  }
}

// A routine host that writes nothing itself.
class Host : public eng::Behaviour {
  ENGINE_CLASS(Host, eng::Behaviour)
};

// Every phase of the frame writes a line; the order must be the documented one.
TEST(Lifecycle, FramePhaseOrder) {
  eng::Engine engine;
  quiet(engine);
  auto& j = engine.service<Journal>();
  auto& persistent = engine.create_object("P");
  // The host must survive the load of "Next", because its routines finish in that frame. S is not
  // kept and goes with the old scene.
  engine.keep_across_loads(persistent);
  auto& host = persistent.add_component<Host>();
  using P = eng::FramePhase;
  // One hook for each phase under test. Where a phase has work of its own, the hook's line follows
  // that work: "S:start" stands before "hook:start".
  const std::vector<std::pair<P, const char*>> hooks = {
      {P::kSceneLoad, "hook:scene"},   {P::kNoticesAndInput, "hook:input"},
      {P::kStart, "hook:start"},       {P::kUpdate, "hook:update"},
      {P::kRoutines, "hook:routines"}, {P::kTweens, "hook:tweens"},
      {P::kLateUpdate, "hook:late"},   {P::kMainQueue, "hook:queue"},
      {P::kDraw, "hook:draw"},         {P::kEndOfFrame, "hook:end"},
      {P::kDestroy, "hook:destroy"}};
  for (auto& [phase, text] : hooks) {
    std::string line = text;
    engine.add_frame_hook(phase, [&j, line] { j.add(line); });
  }
  // The first function accepts whatever name it gets, and the second builds the same content for
  // it, so "First" and "Next" each make an S with a probe.
  engine.set_scene_source(
      {[](const std::string&) { return true; },
       [](eng::Engine& e, const std::string&) { e.create_object("S").add_component<Probe>(); }});
  engine.scene_loaded.add([&j](const std::string& name) { j.add("loaded " + name); });
  engine.load_scene("First");
  engine.step();
  // Empties the journal after the first scene has loaded and started, so the lines compared below
  // belong to the second frame alone.
  j.take();

  // The journal is passed as a parameter and not captured. A coroutine keeps its parameters in its
  // own frame, whereas captures live in the lambda object, a temporary that is gone after this
  // statement while the routine still waits.
  host.start_routine([](Journal& jj) -> eng::Routine {
    co_await eng::next_frame();
    jj.add("routine");
  }(j));
  host.start_routine([](Journal& jj) -> eng::Routine {
    co_await eng::end_of_frame();
    jj.add("end-of-frame routine");
  }(j));
  engine.post_pause(true);
  engine.main_queue().post([&j] { j.add("queued work"); });
  // Bound to the name, not to an object. The old S goes with the load before it can update, so
  // this fires for the new S, and find("S") returns that one.
  j.once("S:update", [&] { engine.find("S")->destroy(); });
  engine.load_scene("Next");
  engine.step();
  // The first disable and destroy belong to the old S, the last pair to the new one. Since the new
  // S asks for its destruction in update, no late or gui line of it appears.
  EXPECT_EQ(j.lines, (Lines{"S:disable",   "S:destroy",     "S:awake",       "S:enable",
                            "loaded Next", "hook:scene",    "S:pause(true)", "hook:input",
                            "S:start",     "hook:start",    "S:update",      "hook:update",
                            "routine",     "hook:routines", "hook:tweens",   "hook:late",
                            "queued work", "hook:queue",    "hook:draw",     "end-of-frame routine",
                            "hook:end",    "S:disable",     "S:destroy",     "hook:destroy"}));
}

struct NoticeCase {
  const char* name;
  std::function<void(eng::Engine&)> post;
  Lines expected;
};

// Notices go to every awake script of the active tree, each notice to all before the next, in
// the notice phase: before the frame's updates.
TEST(Lifecycle, ApplicationNoticesOrder) {
  const std::vector<NoticeCase> cases = {
      {"to the background: pause(true) before focus(false)",
       [](eng::Engine& e) { e.enter_background(); },
       {"A:pause(true)", "B:pause(true)", "A:focus(false)", "B:focus(false)", "A:update"}},
      {"back: focus(true) before pause(false)",
       [](eng::Engine& e) { e.enter_foreground(); },
       {"A:focus(true)", "B:focus(true)", "A:pause(false)", "B:pause(false)", "A:update"}},
      {"quit", [](eng::Engine& e) { e.quit(); }, {"A:quit", "B:quit", "A:update"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    eng::Engine engine;
    quiet(engine);
    auto& j = engine.service<Journal>();
    engine.create_object("A").add_component<Probe>();
    engine.create_object("B").add_component<Probe>();
    auto& sleeping = engine.create_object("Sleeping");  // inactive: gets no notice
    sleeping.set_active(false);
    sleeping.add_component<Probe>();
    engine.step();
    // Drops the lines of waking and of the first frame; what remains afterwards comes from the
    // frame that delivers the notices.
    j.take();
    c.post(engine);
    // Posting alone changes nothing: even for quit() the flag stays false until the step.
    EXPECT_FALSE(engine.quit_requested());
    engine.step();
    Lines got;
    for (auto& line : j.lines) {
      // Keeps the notices, known by their parenthesis or the ":quit" ending, and A:update, whose
      // place at the end shows that the notices came before the updates. Other lines, B:update
      // among them, are dropped.
      if (line.find('(') != std::string::npos || line.ends_with(":quit") || line == "A:update") {
        got.push_back(line);
      }
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST(Lifecycle, QuitIsRequestedAfterItsNoticeIsDelivered) {
  eng::Engine engine;
  quiet(engine);
  engine.quit();
  EXPECT_FALSE(engine.quit_requested());
  // The step delivers the notice and then sets the flag. There is no script here to receive it,
  // and the request is made all the same.
  engine.step();
  EXPECT_TRUE(engine.quit_requested());
}

// A scene whose build makes two objects with probes and an installer that can throw.
class ThrowingInstaller : public eng::Installer {
  ENGINE_CLASS(ThrowingInstaller, eng::Installer)
 public:
  void install_bindings(eng::Injector&) override { throw std::runtime_error("boom"); }
};

// Throwing at one callback logs "<where>: boom" and the same callback of the next script runs.
TEST(Lifecycle, ExceptionAtEveryBoundaryIsLoggedAndTheNextCallbackRuns) {
  // The journal's event, and the log line its failure leaves.
  const std::vector<std::pair<std::string, std::string>> events = {
      {"awake", "Probe.awake: boom"},
      {"enable", "Probe.on_enable: boom"},
      {"start", "Probe.start: boom"},
      {"update", "Probe.update: boom"},
      {"late", "Probe.late_update: boom"},
      {"gui", "Probe.on_gui: boom"},
      {"pause(true)", "Probe application notice: boom"},
      {"disable", "Probe.on_disable: boom"},
      {"destroy", "Probe.on_destroy: boom"}};
  for (const auto& [event, logged_line] : events) {
    SCOPED_TRACE(event);
    eng::Engine engine;
    quiet(engine);
    auto& j = engine.service<Journal>();
    // Only A throws. B is created after A and gets the same callback later, so a line from B shows
    // that the failure did not stop the round.
    j.on("A:" + event, [] { throw std::runtime_error("boom"); });
    engine.create_object("A").add_component<Probe>();
    engine.create_object("B").add_component<Probe>();
    // Posted before the step so that the pause notice falls into the first frame, together with
    // start, update, late and gui.
    engine.post_pause(true);
    engine.step();
    // Gives the disable and destroy events their turn. Both objects are already marked when the
    // second frame begins, so update, late and gui are not written again and the count of one
    // holds.
    engine.find("A")->destroy();
    engine.find("B")->destroy();
    engine.step();
    EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "B:" + event), 1);
    EXPECT_TRUE(engine.log().contains(logged_line)) << logged_line;
  }

  // The engine's own boundaries: hooks, queued work, scene build and installers, loaded handlers.
  eng::Engine engine;
  quiet(engine);
  auto& j = engine.service<Journal>();
  // Here and below a throwing callback is registered first and one that writes a line second; the
  // line appears only if the failure is held inside the first.
  engine.add_frame_hook(eng::FramePhase::kUpdate, [] { throw std::runtime_error("hook boom"); });
  engine.add_frame_hook(eng::FramePhase::kUpdate, [&j] { j.add("second hook"); });
  engine.main_queue().post([] { throw std::runtime_error("work boom"); });
  engine.main_queue().post([&j] { j.add("second work"); });
  engine.set_scene_source({[](const std::string&) { return true; },
                           [](eng::Engine& e, const std::string&) {
                             // The installer, the probe and the build itself fail or run in one
                             // scene. T exists before the build throws, and it stays: it wakes and
                             // runs its first frame like any other object.
                             e.create_object("S").add_component<ThrowingInstaller>();
                             e.create_object("T").add_component<Probe>();
                             throw std::runtime_error("build boom");
                           }});
  engine.scene_loaded.add([](const std::string&) { throw std::runtime_error("loaded boom"); });
  engine.scene_loaded.add([&j](const std::string&) { j.add("second loaded handler"); });
  engine.load_scene("S");
  engine.step();
  for (const char* text :
       {"frame hook: hook boom", "main-thread work: work boom", "scene S: build boom",
        "ThrowingInstaller.install_bindings: boom", "scene_loaded handler: loaded boom"}) {
    EXPECT_TRUE(engine.log().contains(text)) << text;
  }
  EXPECT_EQ(j.lines, (Lines{"T:awake", "T:enable", "second loaded handler", "T:start", "T:update",
                            "second hook", "T:late", "second work", "T:gui"}));
}

TEST(Lifecycle, HooksRemovedOrAddedDuringAFrame) {
  eng::Engine engine;
  quiet(engine);
  std::vector<std::string> seen;
  int self = 0;
  // The id is known only when add_frame_hook returns, so the hook captures self by reference. It
  // reads it during a step, when the assignment is done.
  self = engine.add_frame_hook(eng::FramePhase::kUpdate, [&] {
    seen.push_back("self");
    engine.remove_frame_hook(self);
    // Added while the update hooks run, so it waits for the next frame. Had it run at once, two
    // steps would have left "added" twice.
    engine.add_frame_hook(eng::FramePhase::kUpdate, [&] { seen.push_back("added"); });
  });
  int later = engine.add_frame_hook(eng::FramePhase::kUpdate, [&] { seen.push_back("later"); });
  // The start phase comes before the update phase, so the hook is removed before its first turn
  // and "later" is not written.
  engine.add_frame_hook(eng::FramePhase::kStart, [&] { engine.remove_frame_hook(later); });
  engine.step();
  engine.step();
  EXPECT_EQ(seen, (Lines{"self", "added"}));
}

// No global state: two engines in one process keep their own trees, classes, clocks and routines.
TEST(Lifecycle, SeveralEnginesInOneProcess) {
  eng::Engine first;
  eng::Engine second;
  quiet(first);
  quiet(second);
  first.create_object("A").add_component<Probe>();
  second.create_object("A").add_component<Probe>();
  // Stops the clock of the second engine alone: its time stays 0 while its three frames still run
  // and its probe still updates.
  second.time().set_time_scale(0);
  // Destroyed before the first frame: A is awake and enabled by now, so it gets disable and
  // destroy, but no start or update.
  first.find("A")->destroy();
  first.step();
  second.step_frames(3);
  EXPECT_EQ(first.find("A", true), nullptr);
  ASSERT_NE(second.find("A"), nullptr);
  EXPECT_EQ(first.service<Journal>().lines,
            (Lines{"A:awake", "A:enable", "A:disable", "A:destroy"}));
  // Two lines for awake and enable, four for the first frame (start, update, late, gui) and three
  // for each of the two others: 12. No frame marks are counted, since mark_frames is not called
  // here.
  EXPECT_EQ(second.service<Journal>().lines.size(), 2u + 4u + 3u + 3u);
  EXPECT_EQ(first.time().frame_count(), 1u);
  EXPECT_EQ(second.time().time(), 0.0);
  // The same class has a separate entry in each engine's registry, so the two pointers must
  // differ.
  EXPECT_NE(first.registry().find("Probe"), second.registry().find("Probe"));
  EXPECT_EQ(first.handles().live_count(), 0u);
}

}  // namespace
