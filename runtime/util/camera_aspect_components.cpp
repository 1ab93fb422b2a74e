// Camera fitting arithmetic, in single precision as the design values are.
#include "runtime/util/camera_aspect_components.h"

#include <cmath>

namespace game {

namespace {
// Two decimals, halves to even.
float r2(float value) {
  // nearbyint follows the current rounding mode, which is half to even unless the program changes
  // it.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}
}  // namespace

std::optional<eng::Rect> CameraAspectComponents::ViewportFor(int width, int height, float size_h,
                                                             float size_w) {
  const float design = size_h / size_w;
  const float screen = static_cast<float>(height) / static_cast<float>(width);
  // The design is taller than the screen, so bars go left and right. A 768 x 1024 screen with the
  // 1136 / 640 design gives 1.333 / 1.775 = 0.751, hence x 0.12 and width 0.75; the two are
  // rounded separately, so the bars can differ by a hundredth.
  if (design > screen)
    return eng::Rect{r2((1.0f - screen / design) * 0.5f), 0.0f, r2(screen / design), 1.0f};
  if (design < screen)
    return eng::Rect{0.0f, r2((1.0f - design / screen) * 0.5f), 1.0f, r2(design / screen)};
  return std::nullopt;
}

float CameraAspectComponents2::OrthographicSizeFor(int width, int height) const {
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // On a 1080 x 2340 screen 0.46 is below 0.5625, giving 2340 / 1080 * 640 * 0.5, about 693.3.
  if (w / h < DesignRatioW / DesignRatioH) return h / w * static_cast<float>(MaxDesignWidth) * 0.5f;
  return DefaultOrthographicSize;
}

}  // namespace game
