// The code-lock panel: set-up, presses, the precondition check and the success timer.
#include "runtime/lockpanel/input_box.h"

#include <string>

#include "engine/reflect/dispatch.h"
#include "engine/ui/image.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"

namespace game {

// Runs a code lock of nine positions. Set-up clears the values, looks up the child objects, binds
// the buttons and announces that it is done. `LockNo` then advances one position and lets
// `KeyCheck` judge the whole code: a script on the same object supplies the preconditions through
// `getConditions`, which sets `isClearconditions`. If that flag holds and the values equal
// `answers`, a timer starts, and `update` sends the success message once the delay has passed.
void InputBox::describe(eng::ClassBuilder<InputBox>& c) {
  c.inject("QueryManager", &InputBox::queryManager)
      .field("se_type", &InputBox::se_type)
      .property("isClearconditions", &InputBox::isClearconditions)
      .op("LockNo1", &InputBox::LockNo1)
      .op("LockNo2", &InputBox::LockNo2)
      .op("LockNo3", &InputBox::LockNo3)
      .op("LockNo4", &InputBox::LockNo4)
      .op("LockNo5", &InputBox::LockNo5)
      .op("LockNo6", &InputBox::LockNo6)
      .op("LockNo7", &InputBox::LockNo7)
      .op("LockNo8", &InputBox::LockNo8)
      .op("LockNo9", &InputBox::LockNo9);
}

void InputBox::Init() {
  SetupPositions();
  using Press = void (InputBox::*)();
  static constexpr Press kPresses[kPositions] = {
      &InputBox::LockNo1, &InputBox::LockNo2, &InputBox::LockNo3,
      &InputBox::LockNo4, &InputBox::LockNo5, &InputBox::LockNo6,
      &InputBox::LockNo7, &InputBox::LockNo8, &InputBox::LockNo9};
  for (int i = 0; i < kPositions; ++i) BindButton(i, kPresses[i]);
  // Sent last: the lists have their full size by now, and what a receiver stores in `answers` or
  // `AddressSprites` is not overwritten by the set-up.
  SendSetupComplete();
}

void InputBox::SetupPositions() {
  input_disps.assign(kPositions, nullptr);
  input_btns.assign(kPositions, nullptr);
  Locknums.assign(kPositions, 0);
  answers.assign(kPositions, 0);
  AddressSprites.assign(kSymbolSlots, nullptr);
  // Child names count from 1 and the lists from 0, so "input3" fills slot 2. A missing child
  // leaves its slot null, which binding and drawing pass over.
  for (int k = 1; k <= kPositions; ++k) {
    if (eng::SceneObject* disp = object().find_child("input_disp" + std::to_string(k))) {
      input_disps[k - 1] = disp;
    }
    if (eng::SceneObject* input = object().find_child("input" + std::to_string(k))) {
      input_btns[k - 1] = input->get_component<eng::Button>();
    }
  }
}

void InputBox::SendSetupComplete() { send_panel_message("_Inputbox_setup_complete"); }

void InputBox::send_panel_message(const char* message) {
  eng::SendResult sent = eng::send_to_all(object(), message);
  for (const eng::CallResult& failure : sent.failures) {
    log().error("InputBox: " + std::string(message) + " on \"" + object().name() + "\" failed: " +
                eng::to_string(failure.status) +
                (failure.error.empty() ? "" : " " + failure.error));
  }
}

void InputBox::BindPress(int i, std::function<void(InputBox&)> press) {
  if (!valid_index(i) || !input_btns[i]) return;
  // The callback asks this reference for the panel on each click, and a null answer makes the
  // click do nothing.
  eng::Ref<InputBox> self(*this);
  input_btns[i]->on_click.add([self, press = std::move(press)] {
    if (InputBox* panel = self.get()) press(*panel);
  });
}

eng::Image* InputBox::display_image(int i) const {
  // The size test covers calls made before the set-up, while the list is still empty.
  if (!valid_index(i) || static_cast<size_t>(i) >= input_disps.size()) return nullptr;
  eng::SceneObject* disp = input_disps[i].get();
  return disp ? disp->get_component<eng::Image>() : nullptr;
}

void InputBox::LockNo(int k) {
  // Checked access: a press reached by name before the set-up fails instead of overrunning.
  int& value = Locknums.at(k - 1);
  value += 1;
  // The value wraps at the number of sprites present, not at the number of slots: with four
  // sprites it runs 0, 1, 2, 3, 0. As the value is also the sprite's index, the sprites must fill
  // the slots from the front without gaps.
  int symbols = 0;
  for (const auto& sprite : AddressSprites) symbols += sprite ? 1 : 0;
  if (value >= symbols) value = 0;
  if (eng::Image* image = display_image(k - 1)) {
    image->sprite = entry_or_none(AddressSprites, value);
  }
  KeyCheck();
}

void InputBox::KeyCheck() {
  // Stopping the timer first means that another press during the delay withdraws a code that was
  // already right.
  addTime = 0;
  isadtime = false;
  std::string all;
  for (int k = 1; k <= kPositions; ++k) {
    const std::string value = std::to_string(Locknums.at(k - 1));
    if (k < kPositions) log().debug("input" + std::to_string(k) + " == " + value);
    all += (k > 1 ? ", " : "") + value;
  }
  log().debug(all);
  // Must come before the comparison below, which reads the flag this refreshes. If no script hands
  // over a map, the flag keeps its earlier value.
  RecheckConditions();
  PlayButtonSound();
  // Compares all nine positions, so one that is not in use has to have the answer 0, its value
  // after set-up.
  if (isClearconditions && Locknums == answers) isadtime = true;
}

void InputBox::RecheckConditions() {
  // The lock script beside the panel answers `getConditions` by handing its map back to
  // `getConditions` here; a failing script is passed over.
  std::vector<eng::Ref<eng::Component>> scripts;
  // Collected before any script is called, so a script that adds or removes components cannot
  // disturb this walk. The null test in the next loop passes over one that has gone since.
  for (const auto& component : object().components()) {
    if (component->class_name() == class_name() || component->is_a(eng::Image::kClassName))
      continue;
    scripts.emplace_back(component.get());
  }
  for (const auto& script : scripts) {
    if (!script || !eng::has_operation(*script, "getConditions")) continue;
    if (eng::call(script, "getConditions").done()) return;
  }
}

void InputBox::PlayButtonSound() {
  switch (se_type) {
    case SE_TYPE::MOKUZAI:
      MainController::PlaySE_mokuzai_btn(engine());
      break;
    case SE_TYPE::PANEL:
      MainController::PlaySE_panel_btn(engine());
      break;
    case SE_TYPE::TETU:
      MainController::PlaySE_tetu_btn(engine());
      break;
    case SE_TYPE::UI:
      MainController::PlaySE_UI_keybord(engine());
      break;
  }
}

void InputBox::getConditions(const ConditionMap* conditions) {
  if (!conditions) return;
  // The first mismatch decides: if the second of three entries fails, the flag is false and the
  // third is not looked up. "none" passes at once and hides the entries after it. An empty map
  // leaves the flag as it was, and a key without a row reads as the empty text.
  for (const auto& [key, state] : *conditions) {
    if (key == "none") {
      isClearconditions = true;
      return;
    }
    std::string saved = queryManager->GetObjectData(key);
    if (saved != state) {
      log().debug("クリア条件を満たしていません === " + key + " === " + saved);
      isClearconditions = false;
      return;
    }
    isClearconditions = true;
  }
}

void InputBox::update() {
  if (!isadtime) return;
  addTime += engine().time().delta_time();
  if (addTime < kSuccessDelay) return;
  // Cleared before sending, so the message goes out once per accepted code and a timer restarted
  // by a receiver is not switched off again.
  isadtime = false;
  send_panel_message("_Inputbox_success");
}

}  // namespace game
