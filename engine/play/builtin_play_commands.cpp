// The built-in play commands: stepping time, loading scenes, expectations and the tree dump.
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <cstdlib>

#include "engine/assets/preferences.h"
#include "engine/play/play_commands.h"

namespace eng {

namespace {

// Supplies the play commands that step time, load scenes, store preferences, print state and check
// expectations. A handler reads its words from `args`, or the unsplit line from `rest` where
// blanks matter, checks their form before acting, and answers with a pass or a failure that says
// what was found. Numbers count only when the whole word is used up, so "5x" is a usage error and
// not 5. The tree dump can also be called directly, without a script.
bool parse_int(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool parse_number(const std::string& text, double& out) {
  // Without this an empty text would pass as 0: strtod would consume nothing and `end` would
  // already equal the end of the text.
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  // Fractions and forms like "1e3" pass; "inf", "nan" and values too large for a double parse but
  // are refused as not finite. `out` may be overwritten even when the result is false.
  return end == text.c_str() + text.size() && std::isfinite(out);
}

PlayOutcome usage(const char* form) { return PlayOutcome::failure(std::string("usage: ") + form); }

// Takes the whole of `rest` as the path, so object names may hold blanks. `outcome` is filled in
// only when null is returned.
SceneObject* find_object(PlayCall& call, PlayOutcome& outcome) {
  if (call.rest.empty()) {
    outcome = PlayOutcome::failure("an object path is needed");
    return nullptr;
  }
  SceneObject* object = call.engine.find(call.rest, true);
  if (!object) outcome = PlayOutcome::failure("no object \"" + call.rest + "\"");
  return object;
}

PlayOutcome frames(PlayCall& call) {
  int n = 0;
  if (call.args.size() != 1 || !parse_int(call.args[0], n) || n < 0) return usage("frames N");
  call.engine.step_frames(n);
  return PlayOutcome::pass();
}

PlayOutcome wait(PlayCall& call) {
  double seconds = 0;
  if (call.args.size() != 1 || !parse_number(call.args[0], seconds) || seconds < 0) {
    return usage("wait SECONDS");
  }
  call.engine.advance(seconds);
  return PlayOutcome::pass();
}

PlayOutcome load(PlayCall& call) {
  if (call.args.size() != 1) return usage("load SCENE");
  call.engine.load_scene(call.args[0]);
  call.engine.step();
  // Success is judged by effect: after one step the active scene must bear the requested name. A
  // scene that has already handed over to another by then counts as a failure.
  if (call.engine.active_scene_name() != call.args[0]) {
    return PlayOutcome::failure("scene \"" + call.args[0] + "\" did not load");
  }
  return PlayOutcome::pass();
}

PlayOutcome expect_active(PlayCall& call, bool want_active) {
  PlayOutcome outcome;
  SceneObject* object = find_object(call, outcome);
  if (!object) return outcome;
  // Ancestors count: an object whose own flag is on under an inactive parent is inactive here.
  if (object->active_in_hierarchy() == want_active) return PlayOutcome::pass();
  // The comparison has just failed, so the actual state is the opposite of the wanted one.
  return PlayOutcome::failure("\"" + call.rest + "\" is " + (want_active ? "inactive" : "active"));
}

PlayOutcome expect_missing(PlayCall& call) {
  if (call.rest.empty()) return usage("expect missing PATH");
  SceneObject* object = call.engine.find(call.rest, true);
  // An inactive object still exists and so fails this check; the message gives its state to tell
  // the two cases apart.
  if (!object) return PlayOutcome::pass();
  return PlayOutcome::failure("\"" + call.rest + "\" exists (" +
                              (object->active_in_hierarchy() ? "active" : "inactive") + ")");
}

PlayOutcome expect_scene(PlayCall& call) {
  if (call.args.size() != 1) return usage("expect scene NAME");
  const std::string& now = call.engine.active_scene_name();
  if (now == call.args[0]) return PlayOutcome::pass();
  return PlayOutcome::failure("the scene is \"" + now + "\"");
}

PlayOutcome expect_log(PlayCall& call) {
  if (call.rest.empty()) return usage("expect log TEXT");
  if (call.engine.log().contains(call.rest)) return PlayOutcome::pass();
  return PlayOutcome::failure("no log line contains \"" + call.rest + "\"");
}

PlayOutcome expect_pref(PlayCall& call) {
  if (call.args.size() < 2) return usage("expect pref KEY VALUE");
  const std::string& key = call.args[0];
  // The value is the rest of the line after the key, so it may hold blanks.
  std::string want = call.rest.substr(key.size());
  // Only blanks before the value go: for "name Ann Lee" the cut leaves " Ann Lee", and this makes
  // it "Ann Lee".
  want.erase(0, want.find_first_not_of(" \t"));
  std::optional<std::string> have = call.engine.service<Preferences>().text_of(key);
  if (!have) return PlayOutcome::failure("no preference \"" + key + "\"");
  if (*have == want) return PlayOutcome::pass();
  double a = 0, b = 0;
  // Texts that differ may still be equal as numbers, such as "1" and "1.0". The tolerance grows
  // with the expected value but has a floor: 0.025 for 250, and 0.0001 for anything up to 1.
  if (parse_number(*have, a) && parse_number(want, b) &&
      std::fabs(a - b) <= 1e-4 * std::fmax(1.0, std::fabs(b))) {
    return PlayOutcome::pass();
  }
  return PlayOutcome::failure("\"" + key + "\" is \"" + *have + "\", expected \"" + want + "\"");
}

// Stores a whole number as a player's earlier runs would have left it (a tutorial already seen).
PlayOutcome pref(PlayCall& call) {
  double value = 0;
  // Whole numbers in any notation pass, "2.0" and "1e3" included; "2.5" is refused rather than
  // rounded.
  if (call.args.size() != 2 || !parse_number(call.args[1], value) || value != std::floor(value)) {
    return usage("pref KEY N");
  }
  auto& prefs = call.engine.service<Preferences>();
  prefs.set_int(call.args[0], static_cast<int>(value));
  // Written out at once, so the value does not depend on a later save; a failed write fails the
  // command.
  if (!prefs.save()) return PlayOutcome::failure("the preferences could not be saved");
  return PlayOutcome::pass();
}

PlayOutcome expect_timescale(PlayCall& call) {
  double want = 0;
  if (call.args.size() != 1 || !parse_number(call.args[0], want)) {
    return usage("expect timescale VALUE");
  }
  const double have = call.engine.time().time_scale();
  // A small absolute tolerance, so that a scale reached by arithmetic still matches its decimal
  // form.
  if (std::fabs(have - want) <= 1e-6) return PlayOutcome::pass();
  return PlayOutcome::failure("the time scale is " + std::to_string(have));
}

PlayOutcome dump(PlayCall& call) {
  dump_tree(call.engine, call.out);
  return PlayOutcome::pass();
}

void dump_object(const SceneObject& object, int depth, std::ostream& out) {
  // Roots are indented by 2 blanks and each level adds 2 more, so a grandchild of a root has 6.
  out << std::string(2 * depth + 2, ' ') << object.name() << " [";
  if (object.active_in_hierarchy()) out << "active";
  else out << (object.active_self() ? "inactive, own flag on" : "inactive");
  out << "]";
  const char* separator = " ";
  for (auto& c : object.components()) {
    out << separator << c->class_name() << (c->enabled() ? "" : " (disabled)");
    separator = ", ";
  }
  out << "\n";
  for (auto& child : object.children()) dump_object(*child, depth + 1, out);
}

// Prints the process's resident memory as the kernel counts it (Linux; elsewhere it says so).
PlayOutcome memory(PlayCall& call) {
  std::ifstream status("/proc/self/status");
  // Where the file does not exist the stream fails to open, the loop body never runs and the
  // failure below is returned.
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) {
      // Skips the 6 characters of "VmRSS:"; the extraction then passes over the padding, so
      // "VmRSS:   20480 kB" gives 20480.
      std::istringstream fields(line.substr(6));
      long kilobytes = 0;
      fields >> kilobytes;
      call.out << "resident memory: " << kilobytes << " kB\n";
      return PlayOutcome::pass();
    }
  }
  return PlayOutcome::failure("resident memory is not readable here");
}

}  // namespace

void dump_tree(Engine& engine, std::ostream& out) {
  out << "scene \"" << engine.active_scene_name() << "\":\n";
  for (SceneObject* root : engine.roots_of(engine.active_scene_id())) dump_object(*root, 0, out);
  auto kept = engine.roots_of(Engine::kPersistentScene);
  // The second heading is printed only when some object is kept across loads.
  if (kept.empty()) return;
  out << "kept across loads:\n";
  for (SceneObject* root : kept) dump_object(*root, 0, out);
}

void add_builtin_play_commands(PlayCommands& commands) {
  commands.add("frames", "frames N", frames);
  commands.add("wait", "wait SECONDS", wait);
  commands.add("load", "load SCENE", load);
  // The active and inactive expectations share one handler; the lambdas only fix which state is
  // wanted.
  commands.add("expect active", "expect active PATH",
               [](PlayCall& call) { return expect_active(call, true); }, true);
  commands.add("expect inactive", "expect inactive PATH",
               [](PlayCall& call) { return expect_active(call, false); }, true);
  commands.add("expect missing", "expect missing PATH", expect_missing, true);
  commands.add("expect scene", "expect scene NAME", expect_scene, true);
  commands.add("expect log", "expect log TEXT", expect_log, true);
  commands.add("expect pref", "expect pref KEY VALUE", expect_pref, true);
  commands.add("expect timescale", "expect timescale VALUE", expect_timescale, true);
  commands.add("pref", "pref KEY N", pref);
  commands.add("dump", "dump", dump);
  commands.add("memory", "memory", memory);
}

}  // namespace eng
