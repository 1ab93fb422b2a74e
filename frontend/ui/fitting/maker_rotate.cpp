// Circling marker.
#include "frontend/ui/fitting/maker_rotate.h"

#include <cmath>

#include "engine/ui/rect_math.h"

namespace game {

// Computes the position from absolute game time, not from summed steps, so the frame rate cannot
// make the circle drift; start overwrites any earlier speed and radius.
void makerRotate::start() {
  speed = 2;
  radius = 200;
  defPosition = eng::local_position(object());
}

void makerRotate::update() {
  auto t = static_cast<float>(engine().time().time());
  x = std::sin(t * speed) * static_cast<float>(radius);
  y = std::cos(t * speed) * static_cast<float>(radius);
  eng::set_local_position(object(), defPosition + eng::Vec2{x, y});
}

}  // namespace game
