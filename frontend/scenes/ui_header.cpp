// Header bar.
#include "frontend/scenes/ui_header.h"

#include "frontend/scenes/director_link.h"
#include "runtime/data/main_controller.h"

namespace game {

// Connects two header buttons to the stage director's window operations. On start it resolves the
// director, looks the buttons up by child name and adds click handlers that call the director by
// operation name and then request the button sound.
void UIHeader::describe(eng::ClassBuilder<UIHeader>& c) {
  c.field("gameController", &UIHeader::gameController);
}

eng::Button* UIHeader::child_button(const char* name) {
  eng::SceneObject* child = object().find_child(name);
  eng::Button* button = child ? child->get_component<eng::Button>() : nullptr;
  // A missing child and a child without a button component both end here with a warning and a null
  // result.
  if (!button) log().warning(std::string("UIHeader: no button \"") + name + "\"");
  return button;
}

void UIHeader::start() {
  gameController = director_link::find(engine(), gameController);
  MenuBtn = child_button("Menu");
  HintBtn = child_button("Hint");
  // The director's operations play the button sound first; the sound queue holds it once.
  eng::Ref<UIHeader> self(this);
  // A header without this button still gets the other one bound.
  if (MenuBtn) {
    MenuBtn->on_click.add([self] {
      director_link::call(self->engine(), "MenuWindowShow", self->gameController);
      MainController::PlaySE_UI_btn(self->engine());
    });
  }
  if (HintBtn) {
    HintBtn->on_click.add([self] {
      director_link::call(self->engine(), "HintWindowShow", self->gameController);
      MainController::PlaySE_UI_btn(self->engine());
    });
  }
}

}  // namespace game
