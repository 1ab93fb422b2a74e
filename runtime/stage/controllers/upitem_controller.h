// `UpitemController`: the item close-up view, an area screen whose rows are every object row and
// whose page is the set of item views under the close-up root ("UpItem"). At stage start it
// gathers the views into "Hiddens", gives their tappable parts triggers and hands the item
// scripts their states; `open` moves one view into "Show" and `close` puts it back.
#pragma once

#include <optional>
#include <string>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/abcdefg.h"

namespace game {

class UpitemController : public ABCDEFG {
  ENGINE_CLASS(UpitemController, ABCDEFG)

 public:
  // Containers of further item views carry a script of this class.
  static constexpr const char* kSplitMarker = "SplitHidden";

  UpitemController() = default;
  static void describe(eng::ClassBuilder<UpitemController>& c);

  // Children of the close-up root, bound by name at set-up.
  eng::Ref<eng::SceneObject> Show;
  eng::Ref<eng::SceneObject> Hiddens;
  eng::Ref<eng::SceneObject> Close;
  // The view now in "Show"; empty when nothing is shown.
  std::string currentObjectName;

  // Not one of the pager's screens.
  void OnShowScreen() override {}
  // The state hand-over over the item views in "Hiddens".
  void objInit() override;

  // Set-up at stage start, after every area screen's own: views gathered (the containers split
  // into "Hiddens", repeated names renamed), rows loaded, children bound, triggers attached,
  // the root hidden, the states handed over.
  void InitItemDataSource();
  // Shows the view `objectName` (through a close); refused, with a log, for no name, the view
  // already shown, or a missing "Show"/"Hiddens".
  void open(const std::optional<std::string>& objectName);
  // Hides the root and puts the shown view back into "Hiddens".
  void close();
  // When "Hiddens" holds both, `dst` becomes `dst` + "_backup" and `src` takes the name `dst`.
  void rename(const std::string& src, const std::string& dst);

 protected:
  // Unlike the area screens, nothing to do at the first frame (`isCompleteStart` stays false).
  void start() override {}

 private:
  // Moves the view named `currentObjectName` from `src` to `dst`, stretched over it.
  void do1(eng::SceneObject* src, eng::SceneObject* dst);
  void split_containers();
  void bind_children();
  void log_step(const char* operation, const std::string& text);
};

}  // namespace game
