// The label check.
#include "engine/render/label_check.h"

#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/play/play_commands.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_painter.h"
#include "engine/ui/image.h"

namespace eng {

namespace {

// Keeps the texts it is asked to draw and draws nothing.
class RecordingRenderer : public Renderer {
 public:
  std::vector<std::string> texts;

  void begin_frame() override {}
  void fill_quad(const Quad&, Color) override {}
  bool draw_picture(const SpritePtr&, const Quad&, Color) override { return false; }
  void draw_text(const std::vector<TextRun>& runs, const RectFrame&, TextAlignment,
                 float) override {
    std::string text;
    // The runs of one call are joined, so a name split across several runs is still compared as
    // one text.
    for (const TextRun& run : runs) text += run.text;
    texts.push_back(std::move(text));
  }
  void fill_screen(Color) override {}
  void end_frame() override {}
};

void collect_names(const SceneObject& object, std::set<std::string>& names) {
  names.insert(object.name());
  if (const Image* image = object.get_component<Image>()) {
    if (const SpritePtr& sprite = image->active_sprite()) names.insert(sprite->name);
  }
  // Recurses through the whole subtree with no test of whether an object is active or drawn.
  for (const auto& child : object.children()) collect_names(*child, names);
}

}  // namespace

// Collects the names first, then paints through the recorder and looks up each drawn text. A name
// must equal the whole text, case included, while "(Clone)" may stand anywhere: with an object
// named Door, "Door" is reported, "Open Door" is not, and "Lamp (Clone)" is.
std::vector<std::string> internal_names_on_screen(Engine& engine) {
  std::set<std::string> names;
  // Kept objects sit under their own scene id, so the active scene's roots alone would miss them.
  for (int scene : {engine.active_scene_id(), static_cast<int>(Engine::kPersistentScene)}) {
    for (SceneObject* root : engine.roots_of(scene)) collect_names(*root, names);
  }
  RecordingRenderer recorder;
  paint_scene(engine, recorder);
  std::vector<std::string> found;
  for (const std::string& text : recorder.texts) {
    bool internal = names.count(text) > 0 || text.find("(Clone)") != std::string::npos;
    // Searching the result list drops repeats while keeping the order of first drawing.
    if (internal && std::find(found.begin(), found.end(), text) == found.end())
      found.push_back(text);
  }
  return found;
}

void add_label_play_commands(PlayCommands& commands) {
  commands.add(
      "expect labels", "expect labels",
      [](PlayCall& call) {
        std::vector<std::string> found = internal_names_on_screen(call.engine);
        if (found.empty()) return PlayOutcome::pass();
        std::string list;
        // Quotes and separates the names, so Door and Lamp come out as "Door", "Lamp".
        for (const std::string& name : found) list += (list.empty() ? "\"" : ", \"") + name + "\"";
        return PlayOutcome::failure("internal names on screen: " + list);
      },
      true);
}

}  // namespace eng
