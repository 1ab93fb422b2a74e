// Next-stage button.
#include "frontend/scenes/nextbtn.h"

#include "frontend/scenes/director_link.h"

namespace game {

void Nextbtn::describe(eng::ClassBuilder<Nextbtn>&) {}

void Nextbtn::start() {
  gameController = director_link::find(engine());
  myBtn = get_component<eng::Button>();
  if (!myBtn) {
    log().warning("Nextbtn: no button on " + object().path());
    return;
  }
  eng::Ref<Nextbtn> self(this);
  myBtn->on_click.add([self] { self->OnClick(); });
}

void Nextbtn::OnClick() {
  // Not interactable at once, so a second tap cannot start a second load.
  myBtn->interactable = false;
  director_link::call(engine(), "NextStage", gameController);
}

}  // namespace game
