// Restores of the items of area E.
#include "areas/items/restores/sink_restores.h"

#include "areas/items/item_script_steps.h"
#include "engine/ui/controls/button.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

// Wires the lantern case's tap spot to its lock window and hides the memo once it is taken.
// Without the child or its button the close-up simply stays without a tap action.
void item_rantancase::start() {
  eng::SceneObject* atari = object().find_child("atari");
  auto* button = atari ? atari->get_component<eng::Button>() : nullptr;
  if (!button) return;
  eng::Ref<item_rantancase> self(this);
  button->on_click.add([self] {
    if (self && self->upwinController)
      self->upwinController->push("e_rantancase_inputbox", "w_", true, "", std::string("E"));
  });
}

void item_memo_shink::apply(const std::string& stat) {
  if (stat != "AVAILABLE" && stat != "USED") return;
  // The memo is switched off and not put in the delete list, so its object stays in the window.
  item_steps::show(window_object(WinType::E, "w_e_shink/open/item_memo_shink"), false);
}

}  // namespace game
