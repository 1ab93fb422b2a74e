// Move buttons, night pictures and the night clean-up of the area screens.
#include "areas/area_screen.h"

#include "engine/ui/image.h"

namespace game::area_screen {

namespace {
// Null-tolerant helpers for screens: an unwired button, absent image or unknown child is passed
// over, so callers need no checks.
void show(const eng::Ref<eng::SceneObject>& button, bool shown) {
  if (eng::SceneObject* object = button.get()) object->set_active(shown);
}
}  // namespace

void set_move_buttons(ScreenController* pager, const MoveButtons& buttons) {
  if (!pager) return;
  // Each flag is written either way: {false, false, true} hides left and right and shows back,
  // whatever the previous screen left.
  show(pager->LeftBtn, buttons.left);
  show(pager->RightBtn, buttons.right);
  show(pager->BottomBtn, buttons.back);
  if (buttons.mode) pager->MoveMode = *buttons.mode;
}

bool set_picture(eng::SceneObject* object, const eng::SpritePtr& sprite) {
  eng::Image* image = object ? object->get_component<eng::Image>() : nullptr;
  if (!image) return false;
  image->sprite = sprite;
  return true;
}

void clear_children(eng::SceneObject& screen, std::initializer_list<const char*> names) {
  // Each name is looked up once, so of several children sharing it one goes.
  for (const char* name : names) {
    if (eng::SceneObject* child = screen.find_child(name)) screen.engine().destroy(*child);
  }
}

}  // namespace game::area_screen
