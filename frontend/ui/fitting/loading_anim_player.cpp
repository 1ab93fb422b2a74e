// Loading indicator.
#include "frontend/ui/fitting/loading_anim_player.h"

#include <algorithm>

#include "engine/tween/tween_manager.h"

namespace game {

void LoadingAnimPlayer::start() {
  auto& tweens = engine().service<eng::TweenManager>();
  int n = static_cast<int>(circles.size());
  for (int i = 0; i < n; ++i) {
    if (!circles[i]) continue;
    eng::SceneObject& circle = circles[i]->object();
    circle.rect().anchored_position = {static_cast<float>((i - n / 2) * 50), 0};
    double share = 0.5 / n;
    // The pause after each bounce shrinks with the circle's place; from the third circle on it
    // would be negative and is left out.
    double pause = std::max(0.0, (1 - i) * share);
    eng::SequenceHandle sequence = tweens.sequence();
    sequence.append(tweens.anchored_move_y(circle, 30, 0.25))
        .append(tweens.anchored_move_y(circle, 0, 0.25))
        .append_interval(pause);
    sequence.delay(i * share).loops(-1).target(circle);
  }
}

}  // namespace game
