// Restores of the items of area G.
#include "areas/items/restores/tent_restores.h"

#include "areas/items/item_script_steps.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"

namespace game {

// Lists the tent items' copies on the page and in the windows, leaving their fate to the standard
// rule. The catalogue goes its own way: its rule wires the page turning and shows it by stage
// alone.
void item_book::collect() {
  add_page_item(WinType::G);
  add_window_item(WinType::G, "w_g_bag");
}

void item_mangetsu_obj::collect() {
  add_page_item(WinType::G);
  add_window_item(WinType::G, "w_g_mangetsu_obj_box");
}

void item_catarog::describe(eng::ClassBuilder<item_catarog>& c) {
  c.field("Toggle", &item_catarog::Toggle)
      .field("Sprites", &item_catarog::Sprites)
      .op("OnClick", &item_catarog::OnClick);
}

void item_catarog::apply(const std::string&) {
  // The flag keeps a repeated `InitTask` from adding a second handler, which would turn the page
  // twice per tap, 0 to 1 and back to 0.
  if (!bound_) {
    if (auto* button = get_component<eng::Button>()) {
      bound_ = true;
      eng::Ref<item_catarog> self(this);
      button->on_click.add([self] {
        if (self) self->OnClick();
      });
    }
  }
  item_steps::show(page_object(WinType::G, "item_catarog"), stage() >= 13);
}

void item_catarog::OnClick() {
  Toggle = (Toggle + 1) % 2;
  auto* image = get_component<eng::Image>();
  if (!image) return;
  // With a single sprite, page 1 has no entry and the picture is set to null.
  image->sprite = Toggle < static_cast<int>(Sprites.size()) ? Sprites[Toggle] : nullptr;
}

}  // namespace game
