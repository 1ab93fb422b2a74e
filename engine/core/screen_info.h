// What the engine reports about the screen it draws on: its size in pixels, the safe area (the
// part not covered by notches and system bars) and the device model. One per engine.
// The desktop reports the window's size and a full safe area; tests set their own values.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace eng {

class ScreenInfo : public EngineService {
 public:
  explicit ScreenInfo(Engine&) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // Resizes the screen; a full safe area follows the new size.
  void set_size(int width, int height) {
    bool full = safe_area_.x == 0 && safe_area_.y == 0 &&
                safe_area_.w == static_cast<float>(width_) &&
                safe_area_.h == static_cast<float>(height_);
    width_ = width;
    height_ = height;
    if (full) safe_area_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  // In pixels from the lower-left corner (x, y, width, height).
  const Rect& safe_area() const { return safe_area_; }
  void set_safe_area(Rect area) { safe_area_ = area; }
  const std::string& device_model() const { return device_model_; }
  void set_device_model(std::string model) { device_model_ = std::move(model); }

 private:
  int width_ = static_cast<int>(kCanvasWidth);
  int height_ = static_cast<int>(kCanvasHeight);
  Rect safe_area_{0, 0, kCanvasWidth, kCanvasHeight};
  std::string device_model_ = "Desktop";
};

}  // namespace eng
