// The scene fader's debug list.
#include "runtime/stage/fade/fade_debug_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "runtime/stage/fade/fade_manager.h"

namespace game {

namespace {
constexpr int kSortingOrder = 1000;
constexpr float kSceneLoadSeconds = 1.0f;

// A child placed at (x, y) pixels from the parent's top-left corner, w by h.
eng::SceneObject& place(eng::Engine& engine, eng::SceneObject& parent, std::string name, float x,
                        float y, float w, float h) {
  eng::SceneObject& object = engine.create_object(std::move(name), &parent);
  eng::RectTransform& rect = object.rect();
  // Anchors and pivot all sit at the parent's top-left corner and the layout's y axis points up,
  // so the sign is flipped below: y = 55 becomes -55.
  rect.anchor_min = rect.anchor_max = rect.pivot = {0, 1};
  rect.anchored_position = {x, -y};
  rect.size_delta = {w, h};
  return object;
}

eng::Text& label(eng::SceneObject& object, std::string text) {
  auto& shown = object.add_component<eng::Text>();
  shown.text = std::move(text);
  shown.font_size = 14;
  // The text lets clicks through, so the label lying over a "Load Level" button does not take
  // them.
  shown.raycast_target = false;
  return shown;
}
}  // namespace

FadeDebugList::FadeDebugList(FadeManager& fader) {
  eng::Engine& engine = fader.engine();
  eng::SceneObject& root = engine.create_object("FadeManagerDebug", &fader.object());
  root.set_active(false);
  root.rect().anchor_min = {0, 0};
  root.rect().anchor_max = {1, 1};
  root.rect().size_delta = {0, 0};
  root.add_component<eng::Canvas>().sorting_order = kSortingOrder;
  root_ = root;

  const float rows = static_cast<float>(kScenes.size());
  // One scene gives a height of 75, so the box ends at 85, 10 below its row at 55 to 75. Each
  // further scene moves both ends down by 25.
  eng::SceneObject& box = place(engine, root, "Box", 10, 10, 300, 25 * rows + 50);
  box.add_component<eng::Image>().color = {0, 0, 0, 0.6f};
  label(place(engine, box, "Title", 0, 0, 300, 20), "Fade Manager(Debug Mode)").alignment =
      eng::TextAlignment::kUpperCenter;
  current_ = label(place(engine, root, "CurrentScene", 20, 30, 280, 20), "");

  eng::Ref<FadeManager> target(fader);
  for (size_t k = 0; k < kScenes.size(); ++k) {
    const float y = 55 + 25 * static_cast<float>(k);
    const std::string& scene = kScenes[k];
    eng::SceneObject& load = place(engine, root, "LoadLevel" + std::to_string(k), 20, y, 100, 20);
    load.add_component<eng::Image>().color = {0.8f, 0.8f, 0.8f, 1};
    // The closure copies the scene name and holds a Ref to the fader, so a click after the fader
    // is gone does nothing.
    load.add_component<eng::Button>().on_click.add([target, scene] {
      if (FadeManager* f = target.get()) f->LoadScene(scene, kSceneLoadSeconds);
    });
    label(place(engine, load, "Text", 0, 0, 100, 20), "Load Level").color = {0, 0, 0, 1};
    label(place(engine, root, "Scene" + std::to_string(k), 125, y, 1000, 20), scene);
  }
}

void FadeDebugList::show(bool visible) {
  eng::SceneObject* root = root_.get();
  if (!root) return;
  // The fader calls this on every GUI pass, so the active flag is written only on a change. The
  // text is rewritten on each visible call and so follows a scene change.
  if (root->active_self() != visible) root->set_active(visible);
  if (eng::Text* current = current_.get(); current && visible) {
    current->text = "Current Scene : " + root->engine().active_scene_name();
  }
}

}  // namespace game
