// Test fixture of the code-lock panels: a lock window built in code (buttons "input" + k,
// displays "input_disp" + k) under a screen canvas, a recording stand-in for the lock script, the
// query layer bound for injection, and readers of the sounds requested.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "frontend/sound/sound_manager.h"
#include "runtime/lockpanel/input_box.h"
#include "tests/engine/probe.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/fixtures/game_data_fixture.h"

namespace locktest {

using Lines = std::vector<std::string>;
inline enginetest::Journal& journal(eng::Engine& engine) {
  return engine.service<enginetest::Journal>();
}

inline eng::SpritePtr sprite(const std::string& name) {
  auto made = std::make_shared<eng::Sprite>();
  made->name = name;
  return made;
}
inline std::string name_of(const eng::SpritePtr& s) {
  return s ? s->name : "none";
}

// Stands in for the lock script: hands its conditions to the panel when asked by name, fills the
// panel in on "_Inputbox_setup_complete" and records what reaches it.
class LockProbe : public eng::Behaviour {
  ENGINE_CLASS(LockProbe, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<LockProbe>& c) {
    c.op("getConditions", &LockProbe::getConditions)
        .op("_Inputbox_setup_complete", &LockProbe::_Inputbox_setup_complete)
        .op("_Inputbox_success", &LockProbe::_Inputbox_success);
  }

  game::ConditionMap conditions;
  std::vector<int> answer;              // positions 1 to n
  std::vector<eng::SpritePtr> symbols;  // slot 0 first
  int se_type = -1;                     // -1 leaves the panel's kind

  void getConditions() {
    journal(engine()).add("getConditions");
    if (auto* panel = get_component<game::InputBox>()) panel->getConditions(&conditions);
  }
  void _Inputbox_setup_complete() {
    journal(engine()).add(std::string("setup_complete") + (awoken() ? "" : " before awake"));
    auto* panel = get_component<game::InputBox>();
    for (size_t i = 0; i < answer.size(); ++i) panel->answers[i] = answer[i];
    for (size_t i = 0; i < symbols.size(); ++i) panel->AddressSprites[i] = symbols[i];
    if (se_type >= 0) panel->se_type = static_cast<game::InputBox::SE_TYPE>(se_type);
  }
  void _Inputbox_success() { journal(engine()).add("success"); }

 protected:
  void awake() override { journal(engine()).add("lock awake"); }
};

// A script before the lock whose `getConditions` always fails.
class FailingConditions : public eng::Behaviour {
  ENGINE_CLASS(FailingConditions, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<FailingConditions>& c) {
    c.op("getConditions", &FailingConditions::getConditions);
  }
  void getConditions() {
    journal(engine()).add("failing getConditions");
    throw std::runtime_error("no conditions here");
  }
};

struct LockSpec {
  int positions = 9;
  std::vector<int> answer{};
  std::vector<eng::SpritePtr> symbols{};
  game::ConditionMap conditions{};
  int se_type = -1;
  bool failing_first = false;  // a FailingConditions script before the lock
};

class LockPanelTest : public testsupport::GameDataTest {
 protected:
  // Frame time whose sums are exact: 1.0 s is 64 frames.
  static constexpr double kFrame = 1.0 / 64.0;

  LockPanelTest() {
    engine.log().start_capture();
    engine.log().set_echo(false);
    load("memo,item_memo,,A,Get,\nkey,item_key,,A,Get,\n", "");
    engine.active_injector().bind("QueryManager", eng::Ref<game::QueryManager>(query));
    canvas = &uitest::canvas(engine, "Canvas");
  }

  // Builds the window "w_lock" with `layout.positions` buttons and displays, then the lock script
  // and the panel P on it, in that component order; everything wakes at the end of the build,
  // the panel first when `panel_first`.
  template <typename P>
  P& build(const LockSpec& layout, bool panel_first = false) {
    engine.begin_build();
    window = &uitest::box(*canvas, "w_lock", {0, 0, 640, 1136});
    for (int k = 1; k <= layout.positions; ++k) {
      eng::SceneObject& input =
          uitest::box(*window, "input" + std::to_string(k), {60.0f * k, 100, 50, 50});
      input.add_component<eng::Image>();
      input.add_component<eng::Button>();
      eng::SceneObject& disp =
          uitest::box(*window, "input_disp" + std::to_string(k), {60.0f * k, 300, 50, 50});
      disp.add_component<eng::Image>();
      uitest::box(disp, "face", {0, 0, 50, 50});
    }
    if (layout.failing_first) window->add_component<FailingConditions>();
    P* panel = nullptr;
    if (panel_first) panel = &window->add_component<P>();
    lock = &window->add_component<LockProbe>();
    lock->conditions = layout.conditions;
    lock->answer = layout.answer;
    lock->symbols = layout.symbols;
    lock->se_type = layout.se_type;
    if (!panel_first) panel = &window->add_component<P>();
    engine.end_build();
    return *panel;
  }

  eng::SceneObject& input(int k) { return *window->find_child("input" + std::to_string(k)); }
  eng::SceneObject& disp(int k) { return *window->find_child("input_disp" + std::to_string(k)); }
  // A click on position k's button (its run-time listeners, as a tap would).
  void press(int k) { input(k).get_component<eng::Button>()->click(); }
  void presses(const std::vector<int>& positions) {
    for (int k : positions) press(k);
  }
  void step(int n) { engine.step_frames(n, kFrame); }

  // The effect names requested since the last call.
  Lines sounds() {
    Lines names;
    auto& counts = game::SoundManager::Instance(engine).countDic;
    for (auto& [name, count] : counts) names.push_back(name);
    counts.clear();
    return names;
  }
  Lines events() { return journal(engine).take(); }
  int successes() {
    int n = 0;
    for (auto& line : events()) n += line == "success";
    return n;
  }
  static std::vector<int> values(const game::InputBox& panel, int n = 9) {
    return {panel.locknums().begin(), panel.locknums().begin() + n};
  }

  eng::SceneObject* canvas = nullptr;
  eng::SceneObject* window = nullptr;
  LockProbe* lock = nullptr;
};

}  // namespace locktest
