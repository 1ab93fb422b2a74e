// Camera fitting of the 640 x 1136 design canvas: the camera rectangle that letterboxes the
// design on a screen of another shape, and the orthographic size that keeps the design's width.
// The renderer already fits the canvas this way (bars left and right or top and bottom), so in
// this engine the scripts only compute; they are kept so that scenes can carry them.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"

namespace game {

class CameraAspectComponents : public eng::Behaviour {
  ENGINE_CLASS(CameraAspectComponents, eng::Behaviour)

 public:
  float _sizeH = 1136.0f;
  float _sizeW = 640.0f;

  // The camera rectangle (x, y, width, height in 0..1, each rounded to two decimals, halves to
  // even) for a screen of `width` x `height` pixels; nullopt when the screen has the design's
  // shape and the rectangle stays as it is.
  static std::optional<eng::Rect> ViewportFor(int width, int height, float size_h, float size_w);

  static void describe(eng::ClassBuilder<CameraAspectComponents>& c) {
    c.field("_sizeH", &CameraAspectComponents::_sizeH)
        .field("_sizeW", &CameraAspectComponents::_sizeW);
  }

 protected:
  // Its work is done once it exists: it removes itself.
  void awake() override { engine().destroy(*this); }
};

class CameraAspectComponents2 : public eng::Behaviour {
  ENGINE_CLASS(CameraAspectComponents2, eng::Behaviour)

 public:
  int MaxDesignWidth = 640;
  float DesignRatioW = 9.0f;
  float DesignRatioH = 16.0f;
  float DefaultOrthographicSize = 5.0f;

  // The orthographic size for a screen of `width` x `height` pixels: the default, or on a screen
  // narrower than the design ratio the size that makes `MaxDesignWidth` units span its width.
  float OrthographicSizeFor(int width, int height) const;

  static void describe(eng::ClassBuilder<CameraAspectComponents2>& c) {
    c.field("MaxDesignWidth", &CameraAspectComponents2::MaxDesignWidth)
        .field("DesignRatioW", &CameraAspectComponents2::DesignRatioW)
        .field("DesignRatioH", &CameraAspectComponents2::DesignRatioH)
        .field("DefaultOrthographicSize", &CameraAspectComponents2::DefaultOrthographicSize);
  }
};

}  // namespace game
