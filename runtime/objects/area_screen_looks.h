// Small steps the area-screen scripts share: the pager's move buttons for a page, and the night
// picture of a page from stage 7 on.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "runtime/stage/controllers/screen_controller.h"

namespace game::area_looks {

// The first stage with the night pictures.
constexpr int kNightStage = 7;

// Shows or hides the pager's arrows and back button; a missing pager or button is skipped.
inline void move_buttons(ScreenController* pager, bool left, bool right, bool bottom) {
  if (!pager) return;
  if (eng::SceneObject* b = pager->LeftBtn.get()) b->set_active(left);
  if (eng::SceneObject* b = pager->RightBtn.get()) b->set_active(right);
  if (eng::SceneObject* b = pager->BottomBtn.get()) b->set_active(bottom);
}

// From the night stage on, an object with an image takes the night sprite.
inline void night_picture(eng::SceneObject& object, const eng::SpritePtr& night, int stage) {
  if (stage < kNightStage) return;
  if (auto* image = object.get_component<eng::Image>()) image->sprite = night;
}

}  // namespace game::area_looks
