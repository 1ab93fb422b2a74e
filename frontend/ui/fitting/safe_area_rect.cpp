// Safe-area fitting.
#include "frontend/ui/fitting/safe_area_rect.h"

#include "engine/core/screen_info.h"

namespace game {

// Turns the safe area into anchor fractions of the screen, with zero offsets so that the anchors
// alone set the edges.
void SafeAreaRect::start() {
  const auto& screen = engine().service<eng::ScreenInfo>();
  const eng::Rect& area = screen.safe_area();
  auto width = static_cast<float>(screen.width());
  auto height = static_cast<float>(screen.height());
  if (width <= 0 || height <= 0) return;
  eng::RectTransform& rect = object().rect();
  rect.anchored_position = {0, 0};
  rect.size_delta = {0, 0};
  // On a screen 1000 wide, an area with x 50 and width 900 gives anchors 0.05 and 0.95.
  rect.anchor_min = {area.x / width, area.y / height};
  rect.anchor_max = {(area.x + area.w) / width, (area.y + area.h) / height};
}

}  // namespace game
