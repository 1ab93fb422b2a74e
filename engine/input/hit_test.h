// Hit test of the pointer: the topmost raycastable graphic under a point, by canvas order, then
// tree and sibling order (see engine/ui/ui_tree.h). Canvas groups that do not block raycasts let
// presses through to what lies beneath; alpha does not matter.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace eng {

class Engine;
class Graphic;

// Null when nothing is hit.
Graphic* raycast(Engine& engine, Vec2 point);
// Every graphic under the point, topmost first.
std::vector<Graphic*> raycast_all(Engine& engine, Vec2 point);

}  // namespace eng
