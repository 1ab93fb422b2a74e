// Screenshots.
#include "engine/render/screenshot.h"

#include "engine/core/engine.h"
#include "engine/render/offscreen_target.h"
#include "engine/render/scene_painter.h"

namespace eng {

// Paints one frame into a temporary off-screen target and writes it out, giving up before any
// painting when the target is not usable.
bool save_screenshot(Engine& engine, const std::string& path, int width, int height) {
  OffscreenTarget target(width, height, engine.log());
  if (!target.ok()) return false;
  paint_scene(engine, target.renderer());
  return target.save_png(path);
}

}  // namespace eng
