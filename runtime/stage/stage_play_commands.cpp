// Play-script commands of the stage runtime.
#include "runtime/stage/stage_play_commands.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "engine/play/play_commands.h"
#include "runtime/stage/controllers/item_controller.h"
#include "engine/reflect/dispatch.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/progress_replay.h"
#include "runtime/data/query_manager.h"
#include "runtime/data/sheet_text.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/stage/fade/fade_manager.h"

namespace game {

namespace {

constexpr float kSceneFadeSeconds = 1.0f;
constexpr const char* kDirectorPath = "Controller/GameController";

// Steps frames until a load that follows the scene `before` has run and `name` is the active
// scene with no transition running; false after 20 s of game time.
bool step_until_loaded(eng::Engine& engine, const std::string& name, int before) {
  FadeManager& fader = FadeManager::Instance(engine);
  constexpr int kMaxFrames = 1200;
  for (int i = 0; i < kMaxFrames; ++i) {
    if (engine.active_scene_id() != before && engine.active_scene_name() == name &&
        !fader.transitioning())
      return true;
    engine.step();
  }
  return false;
}

eng::PlayOutcome fade(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: fade SCENE");
  FadeManager& fader = FadeManager::Instance(call.engine);
  if (fader.transitioning()) return eng::PlayOutcome::failure("a scene transition is running");
  fader.LoadScene(call.args[0], kSceneFadeSeconds);
  return eng::PlayOutcome::pass();
}

// A property value as a play script writes it: flags "true"/"false", numbers, texts unquoted,
// a scene object (or a component) by the object's name, "null" for a dead one.
std::string as_written(const eng::Value& value) {
  switch (value.kind()) {
    case eng::Value::Kind::kString:
      return value.string();
    case eng::Value::Kind::kObject: {
      if (auto object = value.as<eng::Ref<eng::SceneObject>>(); object && *object)
        return (*object)->name();
      if (auto component = value.as<eng::Ref<eng::Component>>(); component && *component)
        return (*component)->object().name();
      return value.describe();
    }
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

// The saved state of an object row, read through the stage scene's query layer.
eng::PlayOutcome expect_state(eng::PlayCall& call) {
  if (call.args.empty() || call.args.size() > 2)
    return eng::PlayOutcome::failure("usage: expect state KEY [STATE]");
  QueryManager* query = call.engine.find_component<QueryManager>(true);
  if (!query) return eng::PlayOutcome::failure("no query layer in the loaded scenes");
  const std::string& key = call.args[0];
  const std::string want = call.args.size() == 2 ? call.args[1] : "";
  const std::map<std::string, std::string> states = query->GetObjectDataAll();
  auto it = states.find(key);
  if (it == states.end()) return eng::PlayOutcome::failure("no object row \"" + key + "\"");
  if (it->second == want) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure(key + " is \"" + it->second + "\", expected \"" + want + "\"");
}

// The saved states equal, key by key, what the stage-start replay gives once stages 1 to N are
// over: every row reset, then the progress steps of those stages applied in sheet order (a step
// of a key without a row changes nothing, as in the game). Keys named after "except" are not
// compared (states that only the replay writes). Each difference is one line of the failure.
eng::PlayOutcome expect_replayed(eng::PlayCall& call) {
  const char* usage = "usage: expect replayed N [except KEY...]";
  if (call.args.empty()) return eng::PlayOutcome::failure(usage);
  std::optional<int> through = parse_whole_number(call.args[0]);
  if (!through || *through < 1) return eng::PlayOutcome::failure(usage);
  std::set<std::string> skipped;
  if (call.args.size() > 1) {
    if (call.args[1] != "except" || call.args.size() == 2) return eng::PlayOutcome::failure(usage);
    skipped.insert(call.args.begin() + 2, call.args.end());
  }
  QueryManager* query = call.engine.find_component<QueryManager>(true);
  if (!query) return eng::PlayOutcome::failure("no query layer in the loaded scenes");
  MainController::loadResource(call.engine);
  const eng::Bundle* bundle = MainController::Instance(call.engine).myresources();
  const std::string* sheet = bundle ? bundle->find("PROGRESS") : nullptr;
  if (!sheet) return eng::PlayOutcome::failure("no sheet \"PROGRESS\"");

  const std::map<std::string, std::string> saved = query->GetObjectDataAll();
  std::map<std::string, std::string> replayed;
  for (const auto& [key, state] : saved) replayed[key] = "";
  replay_progress(CSVReader::ParseCSV(*sheet), *through + 1,
                  [&](const std::string& key, const std::string& state) {
                    auto it = replayed.find(key);
                    if (it != replayed.end()) it->second = state;
                  });
  std::string differences;
  for (const auto& [key, state] : saved) {
    if (skipped.count(key) || replayed[key] == state) continue;
    differences += "\n  " + key + ": saved \"" + state + "\", replayed \"" + replayed[key] + "\"";
  }
  if (differences.empty()) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure("the saved states differ from the replay of stages 1 to " +
                                   call.args[0] + ":" + differences);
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

// Marks a stage cleared the way a stage clear does, through the loaded scenes' query layer.
eng::PlayOutcome clear(eng::PlayCall& call) {
  const char* usage = "usage: clear STAGE";
  if (call.args.size() != 1) return eng::PlayOutcome::failure(usage);
  char* end = nullptr;
  const long stage = std::strtol(call.args[0].c_str(), &end, 10);
  if (call.args[0].empty() || *end != '\0' || stage < 1 || stage > QueryManager::kStageCount)
    return eng::PlayOutcome::failure(usage);
  QueryManager* query = call.engine.find_component<QueryManager>(true);
  if (!query) return eng::PlayOutcome::failure("no query layer in the loaded scenes");
  query->SetStageClearFlg(static_cast<int>(stage));
  if (query->GetStageClearFlg(static_cast<int>(stage)) == 1) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure("no stage row " + call.args[0]);
}

// Starts the stage scene as stage N the way the stage select does: the stage number is set on
// the kept holder and "Game" is loaded through the fader, so the stage root replays the earlier
// stages' progress steps. Steps frames until the stage scene is the active one.
eng::PlayOutcome stage(eng::PlayCall& call) {
  const char* usage = "usage: stage N (1 to 13)";
  if (call.args.size() != 1) return eng::PlayOutcome::failure(usage);
  char* end = nullptr;
  const long number = std::strtol(call.args[0].c_str(), &end, 10);
  if (call.args[0].empty() || *end != '\0' || number < 1 || number > 13)
    return eng::PlayOutcome::failure(usage);
  FadeManager& fader = FadeManager::Instance(call.engine);
  if (fader.transitioning()) return eng::PlayOutcome::failure("a scene transition is running");
  StageManager::Instance(call.engine).stageno = static_cast<int>(number);
  const int before = call.engine.active_scene_id();
  fader.LoadScene("Game", kSceneFadeSeconds);
  if (step_until_loaded(call.engine, "Game", before)) return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure("the stage scene did not load");
}

// Steps frames until a scene load started by an earlier step (a button's click, a stage clear)
// has run and NAME is the active scene with no transition running: the point at which `stage N`
// hands over, so a script can go on as if it had started the scene itself.
eng::PlayOutcome wait_scene(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: wait scene NAME");
  if (step_until_loaded(call.engine, call.args[0], call.engine.active_scene_id()))
    return eng::PlayOutcome::pass();
  return eng::PlayOutcome::failure("no load of the scene \"" + call.args[0] + "\" within 20 s (active: \"" +
                                   call.engine.active_scene_name() + "\")");
}

// Writes a saved object state the way the object scripts do, through the query layer (which
// also completes the key's earliest pending progress step).
eng::PlayOutcome state(eng::PlayCall& call) {
  if (call.args.empty() || call.args.size() > 2)
    return eng::PlayOutcome::failure("usage: state KEY VALUE (VALUE may be left out for the empty state)");
  QueryManager* query = call.engine.find_component<QueryManager>(true);
  if (!query) return eng::PlayOutcome::failure("no query layer in the loaded scenes");
  const std::string& key = call.args[0];
  const std::map<std::string, std::string> states = query->GetObjectDataAll();
  if (states.find(key) == states.end())
    return eng::PlayOutcome::failure("no object row \"" + key + "\"");
  query->UpdObjectData(key, call.args.size() == 2 ? call.args[1] : "");
  return eng::PlayOutcome::pass();
}

// Puts an item into the bar the way a stage-start restore does (silently, the saved state
// written), for items whose pick-ups lie outside what a script plays.
eng::PlayOutcome give(eng::PlayCall& call) {
  if (call.args.size() != 1) return eng::PlayOutcome::failure("usage: give ITEM");
  ItemController* items = call.engine.find_component<ItemController>(true);
  if (!items) return eng::PlayOutcome::failure("no item bar in the loaded scenes");
  items->ItemGet(call.args[0], {}, false);
  call.engine.step();
  for (const auto& box : items->ItemBoxs) {
    if (box && box->find_child(call.args[0])) return eng::PlayOutcome::pass();
  }
  return eng::PlayOutcome::failure("no icon \"" + call.args[0] + "\" went into the bar");
}

}  // namespace

void add_stage_play_commands(eng::PlayCommands& commands) {
  commands.add("fade", "fade SCENE", fade);
  commands.add("expect property", "expect property PATH NAME VALUE", expect_property, true);
  commands.add("serif", "serif KEY", serif);
  commands.add("expect state", "expect state KEY [STATE]", expect_state, true);
  commands.add("expect replayed", "expect replayed N [except KEY...]", expect_replayed, true);
  commands.add("clear", "clear STAGE", clear);
  commands.add("stage", "stage N", stage);
  commands.add("wait scene", "wait scene NAME", wait_scene);
  commands.add("state", "state KEY VALUE", state);
  commands.add("give", "give ITEM", give);
}

}  // namespace game
