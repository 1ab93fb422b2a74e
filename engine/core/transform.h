// Rect transform of a scene object in the 640 x 1136 design canvas (y up, degrees for rotation).
#pragma once

#include "engine/core/math.h"

namespace eng {

inline constexpr float kCanvasWidth = 640.0f;
inline constexpr float kCanvasHeight = 1136.0f;

struct RectTransform {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 size_delta{100.0f, 100.0f};
  // Position of the pivot relative to the anchor reference point.
  Vec2 anchored_position{0.0f, 0.0f};
  float rotation = 0.0f;  // about z, degrees
  Vec2 scale{1.0f, 1.0f};
};

}  // namespace eng
