// Swinging title lights.
#include "frontend/scenes/lite_animation.h"

#include "engine/tween/tween_manager.h"

namespace game {

// Builds one endless tween sequence per light, with its own pair of angles; a missing child is
// logged and leaves the other light unaffected.
void LiteAnimation::start() {
  swing("lite1", -80.0f, -20.0f);
  swing("lite2", 40.0f, -20.0f);
}

void LiteAnimation::swing(const char* child, float first, float second) {
  eng::SceneObject* light = object().find_child(child);
  if (!light) {
    log().warning(std::string("LiteAnimation: no child \"") + child + "\"");
    return;
  }
  auto& tweens = engine().service<eng::TweenManager>();
  eng::SequenceHandle sequence = tweens.sequence();
  // The turns run one after the other, 12 s a pass: "lite1" goes to -80, then to -20.
  sequence.append(tweens.local_rotate(*light, first, kTurnSeconds).ease(eng::ease::linear));
  sequence.append(tweens.local_rotate(*light, second, kTurnSeconds).ease(eng::ease::linear));
  sequence.delay(kDelaySeconds).loops(-1).target(*light);
}

}  // namespace game
