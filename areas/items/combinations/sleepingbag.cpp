// The sleeping bag's close-up.
#include "areas/items/combinations/sleepingbag.h"

#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"
#include "areas/items/item_script_steps.h"

namespace game {

namespace {
// Runs the sleeping bag's close-up. start wires the clicks through bind: the bag itself turns over
// in OnClick, and the event spot on each face goes to OnClick2, which opens the lock window or,
// once the stored lock state is OPEN, exchanges the bag for item_sleepmain. The handlers keep an
// engine reference and resolve it at each click, so a null result is ignored.
template <typename F>
void bind(eng::SceneObject* target, eng::Ref<item_sleepingbag> self, F handler) {
  auto* button = target ? target->get_component<eng::Button>() : nullptr;
  if (!button) return;
  button->on_click.add([self, handler] {
    if (item_sleepingbag* bag = self.get()) (bag->*handler)();
  });
}
}  // namespace

void item_sleepingbag::describe(eng::ClassBuilder<item_sleepingbag>& c) {
  c.field("Front", &item_sleepingbag::Front)
      .field("Back", &item_sleepingbag::Back)
      .field("Toggle", &item_sleepingbag::Toggle)
      .op("OnClick", &item_sleepingbag::OnClick)
      .op("OnClick2", &item_sleepingbag::OnClick2)
      .op("OpenBag", &item_sleepingbag::OpenBag);
}

void item_sleepingbag::start() {
  // The order matters: Toggle is an index into this list, 0 for Front and 1 for Back.
  Objects = {Front, Back};
  eng::Ref<item_sleepingbag> self(this);
  bind(&object(), self, &item_sleepingbag::OnClick);
  for (const auto& face : Objects) {
    if (!face) continue;
    bind(face->find_child("event"), self, &item_sleepingbag::OnClick2);
    item_steps::show(face->find_child("opened"), false);
  }
}

void item_sleepingbag::OnClick() {
  // From 0 this gives 1, showing Back and hiding Front; the next tap gives (1 + 1) % 2 = 0 and
  // reverses it.
  Toggle = (Toggle + 1) % 2;
  for (size_t i = 0; i < Objects.size(); ++i)
    item_steps::show(Objects[i].get(), static_cast<int>(i) == Toggle);
}

void item_sleepingbag::OnClick2() {
  // Without a query manager the lock counts as closed.
  if (queryManager && queryManager->GetObjectData(kLockKey) == "OPEN") {
    queryManager->UpdObjectData(std::string(class_name()), "USED");
    item_steps::remove_carried(itemController.get(), std::string(class_name()), true);
    if (itemController) itemController->ItemGet("item_sleepmain", {}, true);
    // Leaving here keeps the lock window from opening over an unlocked bag.
    return;
  }
  if (upwinController)
    upwinController->push("g_sleepingbag_inputbox", "w_", true, "", std::string("G"));
}

void item_sleepingbag::OpenBag() {
  // Both faces are changed, so the opened picture is there whichever side is up.
  for (const auto& face : {Front, Back}) {
    if (face) item_steps::show(face->find_child("opened"), true);
  }
}

}  // namespace game
