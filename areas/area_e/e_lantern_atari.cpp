// The lantern decoration at the sink.
#include "areas/area_e/e_lantern_atari.h"

#include "engine/ui/controls/button.h"

namespace game {

void e_lantern_atari::describe(eng::ClassBuilder<e_lantern_atari>& c) {
  c.op("Check", &e_lantern_atari::Check);
}

// Only a button the scene placed is used; an object without one takes no tap.
void e_lantern_atari::start() {
  auto* button = object().get_component<eng::Button>();
  if (!button) return;
  eng::Ref<e_lantern_atari> self(this);
  button->on_click.add([self] {
    if (e_lantern_atari* script = self.get()) script->Check();
  });
}

}  // namespace game
