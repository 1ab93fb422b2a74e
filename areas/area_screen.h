// What the area screens D to G share: the move buttons a screen shows while it is current, its
// night picture and the children it clears away at night.
#pragma once

#include <initializer_list>
#include <optional>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "runtime/stage/controllers/screen_controller.h"

namespace game::area_screen {

// The stage from which the areas D to F are played at night.
inline constexpr int kNightStage = 7;

// The pager's three move buttons while a screen is current, and the back mode it sets (none:
// left as the previous screen set it).
struct MoveButtons {
  bool left = false;
  bool right = false;
  bool back = false;
  std::optional<ScreenController::CenterMoveMode> mode;
};

// Shows or hides each wired button and sets the back mode; nothing without a pager.
void set_move_buttons(ScreenController* pager, const MoveButtons& buttons);

// Sets the picture of the object's image; false (nothing changed) when it has none.
bool set_picture(eng::SceneObject* object, const eng::SpritePtr& sprite);

// Destroys each named direct child of `screen` that exists; a missing name is skipped.
void clear_children(eng::SceneObject& screen, std::initializer_list<const char*> names);

}  // namespace game::area_screen
