// Test scripts that write every lifecycle notice they get into the engine's journal, so a test
// can compare the order of events with a table. Actions keyed "<label>:<event>" run right after
// the event is written (to throw, destroy, add components, ... at an exact point).
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace enginetest {

// One per engine (a service): the record of events and the actions to run on them.
class Journal : public eng::EngineService {
 public:
  explicit Journal(eng::Engine&) {}

  void add(const std::string& line) {
    lines.push_back(line);
    auto it = actions_.find(line);
    if (it == actions_.end()) return;
    auto action = it->second;  // the action may replace itself
    if (once_.erase(line)) actions_.erase(line);
    action();
  }
  // Runs `action` every time `line` is written.
  void on(const std::string& line, std::function<void()> action) {
    actions_[line] = std::move(action);
  }
  // Runs `action` the first time `line` is written.
  void once(const std::string& line, std::function<void()> action) {
    actions_[line] = std::move(action);
    once_.insert(line);
  }
  // The lines written since the last call.
  std::vector<std::string> take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;

 private:
  std::map<std::string, std::function<void()>> actions_;
  std::set<std::string> once_;
};

// Writes "<object name>:<event>" for each notice; `ProbeB` writes "<object name>.B:<event>".
// Public operations for dispatch tests: "Ping" and "Echo"(string).
class Probe : public eng::Behaviour {
  ENGINE_CLASS(Probe, eng::Behaviour)
 public:
  static void describe(eng::ClassBuilder<Probe>& c) {
    c.op("Ping", &Probe::Ping).op("Echo", &Probe::Echo);
  }

  void Ping() { note("Ping"); }
  std::string Echo(std::string text) {
    note("Echo " + text);
    return text;
  }
  virtual std::string label() const { return object().name(); }
  void note(const std::string& event) { engine().service<Journal>().add(label() + ":" + event); }

 protected:
  void awake() override { note("awake"); }
  void on_enable() override { note("enable"); }
  void start() override { note("start"); }
  void update() override { note("update"); }
  void late_update() override { note("late"); }
  void on_gui() override { note("gui"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }
  void on_application_pause(bool paused) override { note(paused ? "pause(true)" : "pause(false)"); }
  void on_application_focus(bool focused) override {
    note(focused ? "focus(true)" : "focus(false)");
  }
  void on_application_quit() override { note("quit"); }
};

class ProbeB : public Probe {
  ENGINE_CLASS(ProbeB, Probe)
 public:
  std::string label() const override { return object().name() + ".B"; }
};

// Writes "#<frame>" at the start of every frame, so tables show frame boundaries.
inline void mark_frames(eng::Engine& engine) {
  engine.add_frame_hook(eng::FramePhase::kSceneLoad, [&engine] {
    engine.service<Journal>().add("#" + std::to_string(engine.time().frame_count()));
  });
}

}  // namespace enginetest
