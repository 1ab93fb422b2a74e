// The tent's code locks.
#include "areas/locks/locks_g.h"

#include <algorithm>

#include "engine/reflect/dispatch.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "runtime/data/query_manager.h"

namespace game {

using SE = InputBox::SE_TYPE;
// Defines the tent's four locks. The bag, the full-moon box and the sleeping bag store "OPEN",
// update the items or views concerned and then pop. The duralumin case adds a power stage:
// InitTask leaves the panel dark with its button bound, OnPowerClick fades the displays in behind
// a blocking screen, and powered shows the inputs and lifts the block. Once the case is open,
// InitTask shows the whole panel without the button.
constexpr auto G = item_common::WinType::G;

// ---- the bag

void w_g_bag_inputbox::describe(eng::ClassBuilder<w_g_bag_inputbox>& c) {
  c.field("DialSprites", &w_g_bag_inputbox::DialSprites);
}
CodeLock::Rule w_g_bag_inputbox::rule() const {
  return {{}, {4, 6, 1}, {}, SE::MOKUZAI};
}
void w_g_bag_inputbox::_Inputbox_setup_complete() {
  // The base setup runs first, so the dial's sprites overwrite what it left in the panel and not
  // the reverse.
  CodeLock::_Inputbox_setup_complete();
  auto* panel = get_component<InputBox>();
  if (!panel) return;
  // The shorter list sets the count: 5 dial sprites over 10 panel entries replace the first 5 and
  // leave the others.
  const size_t count = std::min(DialSprites.size(), panel->AddressSprites.size());
  std::copy_n(DialSprites.begin(), count, panel->AddressSprites.begin());
}
void w_g_bag_inputbox::_Inputbox_success() {
  setState("OPEN");
  // The full-moon object is what the bag took, carried or not.
  UseDependItem("item_mangetsu_obj");
  reinit(win_obj(G, "w_g_bag"));
  reinit(page_obj(G, "g_bag"));
  pop();
  sound_open();
}

// ---- the full-moon box

CodeLock::Rule w_g_mangetsu_obj_box_inputbox::rule() const {
  return {{}, {3, 2, 4}, {}, SE::MOKUZAI};
}
void w_g_mangetsu_obj_box_inputbox::_Inputbox_success() {
  setState("OPEN");
  UseDependItem("item_car_key3", "USED2");
  reinit(win_obj(G, "w_g_mangetsu_obj_box"));
  reinit(page_obj(G, "g_mangetsu_obj_box"));
  pop();
  sound_open();
}
void w_g_mangetsu_obj_box_inputbox::restore_open() {}

// ---- the sleeping bag

CodeLock::Rule w_g_sleepingbag_inputbox::rule() const {
  return {{}, {0, 3, 2, 0, 4, 0, 0, 0, 1}, {}, SE::MOKUZAI};
}
void w_g_sleepingbag_inputbox::_Inputbox_success() {
  setState("OPEN");
  // The view may be absent; the lock is already stored as open by then, and only the "OpenBag"
  // call is skipped.
  if (eng::SceneObject* bag = closeup_view("item_sleepingbag")) eng::call_first(*bag, "OpenBag");
  pop();
  sound_open();
}
void w_g_sleepingbag_inputbox::restore_open() {}

// ---- the duralumin case

void w_g_duralumin_inputbox::describe(eng::ClassBuilder<w_g_duralumin_inputbox>& c) {
  c.field("PowerButton", &w_g_duralumin_inputbox::PowerButton)
      .inject("DenyScreen", &w_g_duralumin_inputbox::DenyScreen)
      .op("PowerCheck", &w_g_duralumin_inputbox::PowerCheck)
      .op("OnPowerClick", &w_g_duralumin_inputbox::OnPowerClick);
}

CodeLock::Rule w_g_duralumin_inputbox::rule() const {
  return {{{"g_torch_candle", "TORCH"}}, {1, 0, 2, 5, 3, 4, 0, 6}, {}, SE::MOKUZAI};
}

std::string w_g_duralumin_inputbox::PowerCheck() const {
  // Without the query manager the answer is empty, which InitTask treats like any state other than
  // "OPEN": the panel stays dark.
  return queryManager ? queryManager->GetObjectData("g_duralumin_inputbox") : std::string();
}

std::vector<eng::SceneObject*> w_g_duralumin_inputbox::children_with(
    const std::string& part) const {
  std::vector<eng::SceneObject*> found;
  // This is a substring match, so "input" also finds the children whose names contain
  // "input_disp".
  for (const auto& child : object().children())
    if (child && child->name().find(part) != std::string::npos) found.push_back(child.get());
  return found;
}

void w_g_duralumin_inputbox::show_all(const std::string& part, bool shown) {
  for (eng::SceneObject* child : children_with(part)) child->set_active(shown);
}

void w_g_duralumin_inputbox::InitTask(const std::string& /*stat*/) {
  show(PowerButton.get(), false);
  if (PowerCheck() == "OPEN") {
    show_all("input_disp", true);
    show_all("input", true);
    return;
  }
  show(PowerButton.get(), true);
  auto* button = PowerButton ? PowerButton->get_component<eng::Button>() : nullptr;
  // InitTask can run many times on the same object; the flag keeps one handler on the button, so
  // one press starts one fade.
  if (button && !power_bound_) {
    power_bound_ = true;
    eng::Ref<w_g_duralumin_inputbox> self(this);
    button->on_click.add([self] {
      if (auto* lock = self.get()) lock->OnPowerClick();
    });
  }
  show_all("input_disp", false);
  show_all("input", false);
}

void w_g_duralumin_inputbox::powered() {
  show_all("input", true);
  show(DenyScreen.get(), false);
}

void w_g_duralumin_inputbox::OnPowerClick() {
  bool fading = false;
  eng::Ref<w_g_duralumin_inputbox> self(this);
  for (eng::SceneObject* display : children_with("input_disp")) {
    show(DenyScreen.get(), true);
    show(PowerButton.get(), false);
    auto* image = display->get_component<eng::Image>();
    if (!image) continue;
    // Made transparent before it is activated, so the display does not flash at full strength
    // ahead of the fade.
    image->set_alpha(0);
    display->set_active(true);
    fading = true;
    // Each display's fade ends in powered, so three displays call it three times; the repeats only
    // set the same visibility again.
    engine().service<eng::TweenManager>().fade(*image, 1, kFadeSeconds).on_complete([self] {
      if (auto* lock = self.get()) lock->powered();
    });
  }
  // With nothing to fade, the panel powers at once: input must never stay blocked.
  if (!fading) {
    show(PowerButton.get(), false);
    powered();
  }
}

void w_g_duralumin_inputbox::_Inputbox_success() {
  setState("OPEN");
  // Must follow setState: InitTask ignores its argument and reads the stored state, and with the
  // old one it would darken the panel again.
  InitTask("OPEN");
  reinit(win_obj(G, "w_g_duralumin"));
  reinit(page_obj(G, "g_duralumin"));
  pop();
  sound_open();
}

}  // namespace game
