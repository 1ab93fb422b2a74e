// Play-script commands of the stage runtime.
#include "runtime/stage/stage_play_commands.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/play/play_commands.h"
#include "engine/reflect/dispatch.h"
#include "runtime/stage/fade/fade_manager.h"

namespace game {

namespace {

constexpr float kSceneFadeSeconds = 1.0f;
constexpr const char* kDirectorPath = "Controller/GameController";

eng::PlayOutcome fade(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: fade SCENE");
  FadeManager& fader = FadeManager::Instance(call.engine);
  if (fader.transitioning()) return eng::PlayOutcome::failure("a scene transition is running");
  fader.LoadScene(call.args[0], kSceneFadeSeconds);
  return eng::PlayOutcome::pass();
}

// A property value as a play script writes it: flags "true"/"false", numbers, texts unquoted.
std::string as_written(const eng::Value& value) {
  switch (value.kind()) {
    case eng::Value::Kind::kString:
      return value.string();
    case eng::Value::Kind::kFloat: {
      std::ostringstream out;
      out << *value.as<double>();
      return out.str();
    }
    default:
      return value.describe();
  }
}

bool same_number(const std::string& a, const std::string& b) {
  char* end_a = nullptr;
  char* end_b = nullptr;
  const double x = std::strtod(a.c_str(), &end_a);
  const double y = std::strtod(b.c_str(), &end_b);
  if (a.empty() || b.empty() || *end_a != '\0' || *end_b != '\0') return false;
  return std::fabs(x - y) <= 1e-4 * std::fmax(1.0, std::fabs(y));
}

eng::PlayOutcome expect_property(eng::PlayCall& call) {
  if (call.args.size() < 3)
    return eng::PlayOutcome::failure("usage: expect property PATH NAME VALUE");
  const std::string& path = call.args[0];
  const std::string& name = call.args[1];
  eng::SceneObject* object = call.engine.find(path, true);
  if (!object) return eng::PlayOutcome::failure("no object \"" + path + "\"");
  // The value is the rest of the line after the name, so it may hold blanks.
  std::string want = call.rest.substr(call.rest.find(name, path.size()) + name.size());
  want.erase(0, want.find_first_not_of(" \t"));
  eng::CallResult read = eng::read_property(*object, name, eng::PropertyPick::kFirst);
  if (!read.done()) {
    return eng::PlayOutcome::failure("\"" + path + "\" has no readable property \"" + name + "\"");
  }
  const std::string have = as_written(read.value);
  if (have == want || same_number(have, want)) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure(name + " is " + have + ", expected " + want);
}

// Plays a dialogue block the way a stage script does, through the director's public operation.
eng::PlayOutcome serif(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: serif KEY");
  eng::SceneObject* director = call.engine.find(kDirectorPath, true);
  if (!director) return eng::PlayOutcome::failure(std::string("no object \"") + kDirectorPath + "\"");
  eng::CallResult result = eng::call_first(*director, "SerifShow", {eng::Value(call.args[0])});
  if (result.done()) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure(std::string("SerifShow: ") + eng::to_string(result.status) +
                                   (result.error.empty() ? "" : " (" + result.error + ")"));
}

}  // namespace

void add_stage_play_commands(eng::PlayCommands& commands) {
  commands.add("fade", "fade SCENE", fade);
  commands.add("expect property", "expect property PATH NAME VALUE", expect_property, true);
  commands.add("serif", "serif KEY", serif);
}

}  // namespace game
