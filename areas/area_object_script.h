// The plain object scripts of the areas D to F: the plain object script with the steps their
// rules share: the item rule (the selected item used up on a tap area) and the picture that a
// stage switches.
#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class AreaObjectScript : public PlainObjectScript {
  ENGINE_CLASS(AreaObjectScript, PlainObjectScript)

 public:
  static constexpr int kNightStage = 7;
  static constexpr const char* kTapArea = "atari";

  static void describe(eng::ClassBuilder<AreaObjectScript>&) {}

 protected:
  AreaObjectScript() = default;

  // The item rule: unless `item` is the selected item, `refusal` plays (when given) and the answer
  // is false. Otherwise every carried icon of `item` is used up and the tap area (below the
  // script's object) goes with the delete list, for the rest of the stage.
  bool use_item(const std::string& item, const std::string& refusal,
                const std::string& tap_area = kTapArea);

  // The picture of the object's image becomes `sprite`; a missing object or image logs and skips.
  void set_picture(eng::SceneObject* target, const eng::SpritePtr& sprite);
  bool night() const { return stage() >= kNightStage; }
};

}  // namespace game
