// The scene fader's debug list: a box with the current scene and a "Load Level" button per listed
// scene, laid out at fixed pixel places from the screen's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace eng {
class Text;
}

namespace game {

class FadeManager;

class FadeDebugList {
 public:
  // The scenes the list offers.
  static inline const std::vector<std::string> kScenes{"SampleScene"};

  // Builds the list (hidden) under the fader's object.
  explicit FadeDebugList(FadeManager& fader);

  // Shows or hides the list; a shown list names the active scene.
  void show(bool visible);

 private:
  eng::Ref<eng::SceneObject> root_;
  eng::Ref<eng::Text> current_;
};

}  // namespace game
