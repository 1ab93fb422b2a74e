// The tarp box's close-up.
#include "areas/items/tarp/item_tarp_box.h"

#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/item_controller.h"

namespace game {

namespace {
// Leads the tarp box from closed to opened to empty, by taps on two spots that share the name
// "atari", one on the close-up and one under "open". Progress is not counted here but read from
// the parts' saved states, so it follows what the player carries. The handlers hold a reference to
// the box and do nothing once it is gone.
void bind(eng::SceneObject* target, eng::Ref<item_tarp_box> self, void (*handler)(item_tarp_box&)) {
  auto* button = target ? target->get_component<eng::Button>() : nullptr;
  if (!button) return;
  button->on_click.add([self, handler] {
    if (item_tarp_box* box = self.get()) handler(*box);
  });
}
}  // namespace

void item_tarp_box::start() {
  eng::Ref<item_tarp_box> self(this);
  eng::SceneObject* open = object().find_child("open");
  bind(object().find_child("atari"), self, [](item_tarp_box& box) { box.Open(); });
  bind(open ? open->find_child("atari") : nullptr, self,
       [](item_tarp_box& box) { box.TakePart(); });
}

// Only the carried state clears the delete list; the box is not given back to the bar here.
void item_tarp_box::InitTask(const std::string& stat) {
  if (stat == "AVAILABLE") dispose();
}

bool item_tarp_box::carried(const char* item) const {
  return queryManager && queryManager->GetObjectData(item) == "AVAILABLE";
}

void item_tarp_box::Open() {
  // The outer tap spot goes with the list, so the box is opened only once and later taps belong to
  // the inner one.
  if (eng::SceneObject* atari = object().find_child("atari")) Delobjctes.emplace_back(atari);
  dispose();
  if (eng::SceneObject* open = object().find_child("open")) open->set_active(true);
}

void item_tarp_box::TakePart() {
  eng::SceneObject* open = object().find_child("open");
  // At most one part comes out per tap: with the peg carried and the pole not, the peg is skipped,
  // the pole is handed out and the loop stops.
  for (const char* part : kParts) {
    if (carried(part)) continue;
    if (eng::SceneObject* packed = open ? open->find_child(part) : nullptr) {
      Delobjctes.emplace_back(packed);
    }
    if (itemController) itemController->ItemGet(part, Delobjctes, true);
    break;
  }
  // The states are read again after the hand-out, and one part not carried is enough to leave the
  // box in use.
  for (const char* part : kParts) {
    if (!carried(part)) return;
  }
  if (eng::SceneObject* atari = open ? open->find_child("atari") : nullptr)
    atari->set_active(false);
  if (!itemController) return;
  for (const auto& box : itemController->ItemBoxs) {
    if (eng::SceneObject* icon = box ? box->find_child("item_tarp_box") : nullptr) {
      itemController->ItemUsed(icon, false);
    }
  }
}

}  // namespace game
