// The sleeping-bag case's two-item lock.
#include "areas/locks/sleepingbag_case.h"

#include "engine/reflect/dispatch.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/controls/button.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace scripts = object_scripts;

// Runs a lock that opens once two items are in it, reading their states through queryManager
// instead of keeping them in fields. start ties the first two button children to OnClick, which
// takes the focused item, redraws through InitTask and calls Unlock once StateCheck gives USED for
// both. Init reaches the same InitTask through the restore helper, so a restored lock and a fresh
// click are drawn by the same rules.
void w_g_sleepingbag_case_inputbox::describe(eng::ClassBuilder<w_g_sleepingbag_case_inputbox>& c) {
  using S = w_g_sleepingbag_case_inputbox;
  c.inject("itemController", &S::itemController)
      .inject("upitemController", &S::upitemController)
      .inject("QueryManager", &S::queryManager)
      .inject("upwinController", &S::upwinController)
      .inject("screenController", &S::screenController)
      .inject("gameController", &S::gameController)
      .inject("Screens", &S::Screens)
      .inject("UI", &S::UI)
      .inject("DenyScreen", &S::DenyScreen)
      .op("Init", &S::Init)
      .op("InitTask", &S::InitTask)
      .op("OnClick", &S::OnClick)
      .op("Unlock", &S::Unlock);
}

// Matches part anywhere in the name and keeps child order, on which the callers rely: the first
// button pairs with RequireItems[0], and the first and last used_obj children stand for the two
// items.
std::vector<eng::SceneObject*> w_g_sleepingbag_case_inputbox::children_with(
    const std::string& part) const {
  std::vector<eng::SceneObject*> found;
  for (const auto& child : object().children())
    if (child && child->name().find(part) != std::string::npos) found.push_back(child.get());
  return found;
}

void w_g_sleepingbag_case_inputbox::start() {
  std::vector<eng::SceneObject*> buttons = children_with("button_obj");
  eng::Ref<w_g_sleepingbag_case_inputbox> self(this);
  for (size_t i = 0; i < buttons.size() && i < 2; ++i) {
    auto* button = buttons[i]->get_component<eng::Button>();
    if (!button) button = &buttons[i]->add_component<eng::Button>();
    // The click handler holds a Ref and tests it, so a click after the lock is gone does nothing.
    button->on_click.add([self, i] {
      if (auto* lock = self.get()) lock->OnClick(static_cast<int>(i));
    });
  }
}

void w_g_sleepingbag_case_inputbox::Init(const std::optional<std::string>& stat) {
  if (!stat) return;
  eng::Ref<w_g_sleepingbag_case_inputbox> self(this);
  // stat is only a reference, so its text is copied into the callback.
  scripts::start_deferred_restore(engine(), upwinController, itemController, [self, s = *stat] {
    if (auto* lock = self.get()) lock->InitTask(s);
  });
}

std::pair<std::string, std::string> w_g_sleepingbag_case_inputbox::StateCheck() const {
  // Without a query manager both states are empty strings, which count as not inserted.
  if (!queryManager) return {};
  return {queryManager->GetObjectData("item_machine_parts"),
          queryManager->GetObjectData("item_handle")};
}

void w_g_sleepingbag_case_inputbox::InitTask(const std::string& /*stat*/) {
  std::vector<eng::SceneObject*> used = children_with("used_obj");
  if (used.empty()) return;
  const auto [parts, handle] = StateCheck();
  const bool parts_in = parts == "USED", handle_in = handle == "USED";
  for (eng::SceneObject* shown : used) shown->set_active(parts_in && handle_in);
  // With exactly one item in, the loop above has hidden everything, and this shows that item's
  // part alone: parts USED and handle not gives front on, back off.
  if (parts_in != handle_in) {
    used.front()->set_active(parts_in);
    used.back()->set_active(handle_in);
  }
}

void w_g_sleepingbag_case_inputbox::OnClick(int index) {
  if (index < 0 || static_cast<size_t>(index) >= RequireItems.size() || !itemController) return;
  const std::string& wanted = RequireItems[index];
  eng::SceneObject* focused = itemController->ItemFocusObj.get();
  // A click counts only while the item this button takes is the focused one.
  if (!focused || focused->name() != wanted) return;
  scripts::use_depend_item(queryManager.get(), itemController.get(), wanted, "USED");
  InitTask("");
  // The states are read again after the item is used, so the two items can go in in either order.
  const auto [parts, handle] = StateCheck();
  if (parts == "USED" && handle == "USED") Unlock();
}

void w_g_sleepingbag_case_inputbox::Unlock() {
  if (DenyScreen) DenyScreen->set_active(true);
  std::vector<eng::SceneObject*> used = children_with("used_obj");
  eng::Ref<w_g_sleepingbag_case_inputbox> self(this);
  // Shared by both paths below: it runs when the turn completes, or at once if there is no
  // used_obj child to turn.
  auto done = [self] {
    auto* lock = self.get();
    if (!lock) return;
    if (lock->upwinController) lock->upwinController->pop();
    if (lock->DenyScreen) lock->DenyScreen->set_active(false);
  };
  if (!used.empty()) {
    engine()
        .service<eng::TweenManager>()
        .local_rotate(*used.back(), 90, kTurnSeconds)
        .on_complete(done);
  } else {
    done();
  }
  // The case counts as open from the start of the turn.
  if (queryManager) queryManager->UpdObjectData("g_sleepingbag_case_inputbox", "OPEN");
  scripts::exec_init_after_unlock({"w_g_sleepingbag_case"}, WinType::G, true, upwinController.get(),
                                  Screens);
  eng::SceneObject* page = scripts::screen_from_settings(screenController.get(), WinType::G);
  // A missing page or a page without the opened case skips the refresh.
  if (eng::SceneObject* opened = page ? page->find("g_sleepingbag_case") : nullptr)
    eng::send_to_all(*opened, "InitTask", {std::string()});
}

}  // namespace game
