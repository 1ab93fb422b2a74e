// Stage-number label.
#include "frontend/scenes/stagenum.h"

#include <string>

#include "engine/ui/text.h"
#include "frontend/scenes/director_link.h"

namespace game {

// Copies the director's stage number into cnt and the label once, on the first frame, so a later
// change of the number is not shown.
void Stagenum::describe(eng::ClassBuilder<Stagenum>& c) {
  c.field("cnt", &Stagenum::cnt).property("cnt", &Stagenum::cnt);
}

void Stagenum::start() {
  cnt = director_link::stage_no(engine());
  if (auto* label = get_component<eng::Text>()) {
    label->text = std::to_string(cnt);
  } else {
    log().warning("Stagenum: no text on " + object().path());
  }
}

}  // namespace game
