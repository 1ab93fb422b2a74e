// Calls into the stage director and the scene fader by operation name.
#include "frontend/scenes/director_link.h"

#include "engine/reflect/dispatch.h"

namespace game::director_link {

namespace {

// Finds the stage director and the scene fader at run time and calls them by name, so callers need
// neither class's header. Both call and stage_no go through find, and a target that is missing or
// refuses the call leads to a log line and a fallback, not to a failure the caller must handle.
constexpr std::string_view kFaderClass = "FadeManager";
constexpr float kSceneFadeSeconds = 1.0f;

// The live fader, made on first use as its singleton base would when the class is registered.
eng::Component* fader(eng::Engine& engine) {
  auto found = engine.find_components(kFaderClass, true);
  if (!found.empty()) return found.front();
  // An unregistered or non-creatable class gives null, which sends load_scene to its direct load.
  const eng::ClassInfo* info = engine.registry().find(kFaderClass);
  if (!info || !info->creatable()) return nullptr;
  eng::SceneObject& holder = engine.create_object("__" + std::string(kFaderClass));
  return holder.add_component(kFaderClass);
}

}  // namespace

eng::Component* find(eng::Engine& engine, const eng::Ref<eng::Component>& given) {
  // A live reference is returned as it is, without the StageNo test below.
  if (eng::Component* alive = given.get()) return alive;
  eng::SceneObject* object = engine.find(kDirectorPath, true);
  if (!object) return nullptr;
  for (auto& component : object->components()) {
    // The director is recognised by a readable StageNo property, not by its class name, so other
    // scripts on the same object are passed over.
    if (eng::read_property(*component, "StageNo").done()) return component.get();
  }
  return nullptr;
}

void call(eng::Engine& engine, std::string_view op, const eng::Ref<eng::Component>& given) {
  eng::Component* director = find(engine, given);
  if (!director) {
    engine.log().warning("stage director not found: " + std::string(op) + " skipped");
    return;
  }
  eng::CallResult result = eng::call(*director, op);
  if (!result.done()) {
    engine.log().warning("stage director " + std::string(op) + ": " +
                         eng::to_string(result.status) +
                         (result.error.empty() ? "" : " (" + result.error + ")"));
  }
}

int stage_no(eng::Engine& engine, const eng::Ref<eng::Component>& given) {
  eng::Component* director = find(engine, given);
  if (director) {
    eng::CallResult result = eng::read_property(*director, "StageNo");
    // A failed read and a value that is not an int both end in the 0 below, so a caller cannot
    // tell them from a real stage 0.
    if (auto number = result.done() ? result.value.as<int>() : std::nullopt) return *number;
  }
  engine.log().warning("stage director not found: StageNo read as 0");
  return 0;
}

void load_scene(eng::Engine& engine, const std::string& scene) {
  if (eng::Component* fade = fader(engine)) {
    eng::CallResult result = eng::call(*fade, "LoadScene", {scene, kSceneFadeSeconds});
    // Only a completed call ends here; a refused one falls through to the direct load, so the
    // scene is still requested.
    if (result.done()) return;
    engine.log().warning("FadeManager.LoadScene: " + std::string(eng::to_string(result.status)));
  }
  engine.log().debug("no scene fader: \"" + scene + "\" loads without a fade");
  engine.load_scene(scene);
}

}  // namespace game::director_link
