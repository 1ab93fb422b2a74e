// The area pager's settings and screen rules.
#include "runtime/stage/controllers/screen_controller.h"

namespace game {

ScreenController::ScreenController()
    : screenRules{{0, 0, "A", "车后方视角", false, 0}, {0, 1, "B", "停车场", false, 1},
                  {0, 2, "C", "正面", true, 2},        {0, 3, "D", "厨房", false, 3},
                  {1, 0, "E", "水池", true, 4},        {2, 0, "F", "管理楼", true, 5},
                  {3, 0, "G", "帐篷内", true, 6}} {}

void ScreenController::describe(eng::ClassBuilder<ScreenController>& c) {
  c.field("settings", &ScreenController::settings)
      .property("currentSection", &ScreenController::currentSection)
      .property("now_screen", &ScreenController::now_screen)
      .property("prev_screen", &ScreenController::prev_screen)
      .op("ScrollSnapReload", &ScreenController::ScrollSnapReload);
}

}  // namespace game
