// A panel variant decides how presses move its entry (cycling through its pictures, levers,
// sliders, a press order), so the checker presses rather than reasons: first each position until
// it shows its value, then, for panels that count presses, the positions in the answer's order.
#include "app/tools/content_check/lock_rules.h"

#include <algorithm>
#include <set>

#include "app/tools/content_check/game_run.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "runtime/lockpanel/input_box.h"
#include "runtime/objects/code_lock.h"

namespace content_check {

namespace {

constexpr int kPressesPerPosition = 24;
constexpr int kPictureFrames = 5;

// Presses position `i` (0-based) the way its object takes presses; false when it has none.
bool press(eng::SceneObject& panel, int i) {
  eng::SceneObject* input = panel.find_child("input" + std::to_string(i + 1));
  if (!input) return false;
  if (auto* trigger = input->get_component<eng::EventTrigger>()) {
    eng::PointerEventData data;
    trigger->on_pointer_event(eng::PointerEventKind::kPointerDown, data);
    return true;
  }
  if (auto* button = input->get_component<eng::Button>()) {
    button->click();
    return true;
  }
  return false;
}

std::string numbers(const std::vector<int>& values) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : ", ") + std::to_string(v);
  return out;
}

// The used part of an answer: through its last position that has an input or a value.
std::vector<int> used_code(const eng::SceneObject& panel, const std::vector<int>& answers) {
  size_t end = answers.size();
  while (end > 0 && answers[end - 1] == 0 && !panel.find_child("input" + std::to_string(end)))
    --end;
  return {answers.begin(), answers.begin() + static_cast<long>(end)};
}

// The prefab file holding the window and the line of its name.
std::pair<std::string, int> where(const Content& content, const std::string& window) {
  const std::string needle = "\"name\": \"" + window + "\"";
  for (const auto& [path, text] : content.prefabs) {
    const size_t at = text.find(needle);
    if (at == std::string::npos) continue;
    return {
        prefab_file(content, path),
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'))};
  }
  return {scene_file(content, "Game"), 0};
}

}  // namespace

void check_lock_codes(const Content& content, Faults& out) {
  GameRun run(content);
  run.start_stage_scene();
  eng::Engine& engine = run.engine();

  std::vector<eng::Ref<eng::SceneObject>> windows;
  std::set<std::string> placed;
  for (game::CodeLock* lock : engine.find_components<game::CodeLock>(true)) {
    windows.emplace_back(&lock->object());
    placed.insert(lock->class_name());
  }
  for (const eng::ClassInfo* info : engine.registry().all()) {
    if (info->is_a(game::CodeLock::kClassName) && info->name() != game::CodeLock::kClassName &&
        !placed.contains(info->name())) {
      out.push_back({scene_file(content, "Game"), 0, "lock-code",
                     "no window of the scene carries the code lock " + info->name()});
    }
  }
  // Each window wakes outside the stack, as when it is pushed, away from the others.
  eng::SceneObject& bench = engine.create_object("ContentCheckLocks");
  for (auto& window : windows) {
    if (window) window->set_parent(&bench);
  }
  engine.step_frames(kPictureFrames);

  for (auto& window : windows) {
    if (!window) continue;
    eng::SceneObject& object = *window;
    const auto [file, line] = where(content, object.name());
    auto* panel = object.get_component<game::InputBox>();
    auto* lock = object.get_component<game::CodeLock>();
    const std::string label = "lock \"" + object.name() + "\" (" + lock->class_name() + " on " +
                              (panel ? panel->class_name() : std::string("no panel")) + ")";
    if (!panel) {
      out.push_back({file, line, "lock-code", label + ": the window has no code-lock panel"});
      continue;
    }
    const std::vector<int> answers = panel->answers;
    const std::vector<int> code = used_code(object, answers);
    std::vector<std::set<int>> seen(answers.size());
    std::set<int> unpressable;
    for (size_t i = 0; i < answers.size(); ++i) {
      seen[i].insert(panel->locknums().at(i));
      for (int n = 0; n < kPressesPerPosition && panel->locknums().at(i) != answers[i]; ++n) {
        if (!press(object, static_cast<int>(i))) {
          unpressable.insert(static_cast<int>(i));
          break;
        }
        seen[i].insert(panel->locknums().at(i));
      }
    }
    if (panel->locknums() != answers) {
      // Panels that count presses: each position once, in the order of its value.
      std::vector<int> order;
      for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] > 0) order.push_back(static_cast<int>(i));
      std::stable_sort(order.begin(), order.end(),
                       [&](int a, int b) { return answers[a] < answers[b]; });
      for (int i : order) press(object, i);
    }
    if (panel->locknums() == answers) continue;

    // A position the code needs without a button says it all; otherwise what each showed.
    std::string why;
    auto add = [&why](const std::string& part) { why += (why.empty() ? "" : "; ") + part; };
    for (size_t i = 0; i < answers.size(); ++i) {
      if (answers[i] != 0 && unpressable.contains(static_cast<int>(i)))
        add("position " + std::to_string(i + 1) + " (value " + std::to_string(answers[i]) +
            ") has no button \"input" + std::to_string(i + 1) + "\"");
    }
    if (why.empty()) {
      for (size_t i = 0; i < answers.size(); ++i) {
        if (!seen[i].contains(answers[i]))
          add("position " + std::to_string(i + 1) + " shows only " +
              numbers({seen[i].begin(), seen[i].end()}) + ", never " + std::to_string(answers[i]));
      }
    }
    // The plain panel cycles through the pictures the lock loaded; the variants bring their own.
    std::string pictures;
    if (panel->class_name() == game::InputBox::kClassName) {
      int loaded = 0;
      for (const auto& sprite : panel->AddressSprites) loaded += sprite ? 1 : 0;
      pictures = std::to_string(loaded) + " symbol pictures loaded";
    }
    if (!pictures.empty() && !why.empty()) pictures += "; ";
    out.push_back(
        {file, line, "lock-code",
         label + ": the code " + numbers(code) + " cannot be entered (" + pictures + why + ")"});
  }
}

}  // namespace content_check
