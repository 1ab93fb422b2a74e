// Stage select.
#include "frontend/scenes/stage_select.h"

#include "runtime/stage/fade/fade_manager.h"

#include <algorithm>
#include <optional>

#include "engine/assets/preferences.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/image.h"
#include "frontend/scenes/director_link.h"
#include "frontend/scenes/select_element.h"
#include "frontend/scenes/stage_manager.h"
#include "runtime/data/statement.h"
#include "runtime/stage/stage_goals.h"

namespace game {

namespace {

// Builds the stage list from the stored clear flags and turns taps into a scene load. start()
// sorts the buttons, hides their marks and reads the flags, which must be in place before
// lay_out_button() runs. The first tap on a button stores its stage in StageManager and lights its
// highlight; a tap on a lit button starts the stage. The Go methods leave through go(), which
// blocks the buttons and starts a routine that frees them if the scene stays. Whether a stage
// button takes presses is held in its image's raycast_target.
constexpr const char* kEndingSaveKey = "ENDINGSAVE";
constexpr int kEndingSaveDefault = 9;
constexpr int kLastStageIndex = 12;

// The goal label's font size by stage; the longest goal is set smaller.
constexpr std::array<int, kStageGoalTexts.size()> kGoalFontSizes = {18, 18, 18, 18, 18, 18, 18,
                                                                    13, 18, 18, 18, 18, 18};

void hide_child(eng::SceneObject& parent, std::string_view name) {
  if (eng::SceneObject* child = parent.find_child(name)) child->set_active(false);
}

// The button's own picture, which decides whether presses reach it.
void set_hits(eng::SceneObject& button, bool on) {
  if (auto* image = button.get_component<eng::Image>()) image->raycast_target = on;
}

// The stage index of a button, from its child "element"; none when it has no such child.
std::optional<int> element_index(const eng::SceneObject& button) {
  eng::SceneObject* element = button.find_child("element");
  auto* marker = element ? element->get_component<SelectElement>() : nullptr;
  if (!marker) return std::nullopt;
  return marker->index;
}

}  // namespace

void StageSelect::describe(eng::ClassBuilder<StageSelect>& c) {
  c.field("querymanager", &StageSelect::querymanager)
      .field("SelectBox", &StageSelect::SelectBox)
      .field("btns", &StageSelect::btns)
      .field("endingobj", &StageSelect::endingobj)
      .field("TODOText", &StageSelect::TODOText)
      .field("stageno_image", &StageSelect::stageno_image)
      .op("GoStage", &StageSelect::GoStage)
      .op("GoTitle", &StageSelect::GoTitle)
      .op("GoOpening", &StageSelect::GoOpening)
      .op("GoEnding", &StageSelect::GoEnding)
      .op("sceneload", &StageSelect::sceneload);
}

StageSelect::Goal StageSelect::TODO(int stage) {
  // Both tables have the same length, so one range check covers both lookups. Stage 8 reads index
  // 7 and gets font size 13.
  if (stage < 1 || stage > static_cast<int>(kStageGoalTexts.size())) return {};
  const auto index = static_cast<size_t>(stage - 1);
  return {kStageGoalTexts[index], kGoalFontSizes[index]};
}

void StageSelect::start() {
  // Only a stored 1 shows the ending object. With nothing stored the default fails the test, and
  // the object keeps the state the scene gave it.
  if (engine().service<eng::Preferences>().get_int(kEndingSaveKey, kEndingSaveDefault) == 1 &&
      endingobj) {
    endingobj->set_active(true);
  }

  // The children go into a list of their own because set_as_last_sibling() below reorders them,
  // which must not happen while they are being walked.
  std::vector<eng::SceneObject*> buttons;
  if (SelectBox) {
    for (auto& child : SelectBox->children()) buttons.push_back(child.get());
  }
  // Names compare as text, so "Stage10" would come before "Stage2". Only the display order depends
  // on this; a button's stage comes from its child "element".
  std::stable_sort(buttons.begin(), buttons.end(),
                   [](auto* a, auto* b) { return a->name() < b->name(); });
  SelectBtns.clear();
  for (eng::SceneObject* button : buttons) {
    // Both icons start hidden, so lay_out_button() only has to show the one that fits.
    for (const char* name : {"highlight", "icon1", "icon2"}) hide_child(*button, name);
    SelectBtns.emplace_back(button);
  }
  // The scene's child order becomes name order.
  for (eng::SceneObject* button : buttons) button->set_as_last_sibling();

  clearflgs = read_clear_flags();
  for (eng::SceneObject* button : buttons) lay_out_button(*button);
}

std::array<int, QueryManager::kStageCount> StageSelect::read_clear_flags() {
  std::array<int, QueryManager::kStageCount> none{};
  if (!querymanager) return none;
  // When the flags cannot be read, the error is logged and zeros are returned, so the scene still
  // opens; the first stage is unlocked whatever the flags say.
  try {
    return querymanager->GetAllStageClearFlg();
  } catch (const DatabaseError& error) {
    log().error(std::string("StageSelect: no clear flags: ") + error.what());
    return none;
  }
}

void StageSelect::lay_out_button(eng::SceneObject& button) {
  auto* trigger = button.get_component<eng::EventTrigger>();
  if (!trigger) trigger = &button.add_component<eng::EventTrigger>();
  eng::Ref<StageSelect> self(this);
  // Added before the index is checked, so a button without a valid index still reacts to a tap.
  trigger->add(eng::PointerEventKind::kPointerDown,
               [self](eng::PointerEventData& data) { self->OnClick(&data); });

  std::optional<int> index = element_index(button);
  if (!index || *index < 0 || *index >= static_cast<int>(clearflgs.size())) return;
  const int i = *index;
  // A stage is open when it or the one before it is cleared: with only stages 1 and 2 done, index
  // 2 is open and index 3 is locked. Testing i < 1 first also keeps clearflgs[i - 1] from reading
  // before the array.
  const bool unlocked = i < 1 || clearflgs[i] == kFlagDone || clearflgs[i - 1] == kFlagDone;
  // The list keeps the child order, and the choice below relies on it: the last icon stands for
  // kFlagNotYet, the first for any other flag value.
  std::vector<eng::SceneObject*> icons;
  for (auto& child : button.children()) {
    if (child->name().find("icon") != std::string::npos) icons.push_back(child.get());
  }
  set_hits(button, unlocked);
  if (!unlocked) {
    for (eng::SceneObject* icon : icons) icon->set_active(false);
  } else if (!icons.empty()) {
    (clearflgs[i] == kFlagNotYet ? icons.back() : icons.front())->set_active(true);
  }
}

void StageSelect::OnClick(eng::PointerEventData* data) {
  // The trigger's handler passes the address of a real event, so this branch serves direct
  // callers: it empties the goal label.
  if (!data) {
    if (TODOText) {
      TODOText->text.clear();
      TODOText->font_size = 0;
    }
    return;
  }
  eng::SceneObject* tapped = data->hit.get();
  if (!tapped) return;
  if (std::optional<int> index = element_index(*tapped); index && *index >= 0) {
    if (*index <= kLastStageIndex && !stageno_image.empty() && TODOText) {
      Goal goal = TODO(*index + 1);
      TODOText->text = goal.text;
      TODOText->font_size = goal.font_size;
    }
    // Stored even when no goal can be shown, and before the highlight test, since GoStage() may
    // request the load right below. Index 4 stores stage 5.
    StageManager::Instance(engine()).stageno = *index + 1;
  }
  eng::SceneObject* highlight = tapped->find_child("highlight");
  if (!highlight) return;
  // The highlight itself remembers the first tap; there is no separate field. The loop below turns
  // the others off, so moving to another button takes two taps again.
  if (highlight->active_self()) {
    GoStage();
  } else {
    highlight->set_active(true);
  }
  for (auto& button : SelectBtns) {
    if (!button || button.get() == tapped) continue;
    hide_child(*button, "highlight");
  }
}

void StageSelect::go(const std::string& scene) {
  for (auto& button : btns) {
    if (button) button->interactable = false;
  }
  // This list must be made before sceneload() turns off each stage button; afterwards a locked
  // button could no longer be told from an open one.
  std::vector<eng::Ref<eng::SceneObject>> hittable;
  for (auto& button : SelectBtns) {
    auto* image = button ? button->get_component<eng::Image>() : nullptr;
    if (image && image->raycast_target) hittable.push_back(button);
  }
  sceneload(scene);
  start_routine(ComeBackUnlessLeft(std::move(hittable)), "ComeBackUnlessLeft");
}

eng::Routine StageSelect::ComeBackUnlessLeft(std::vector<eng::Ref<eng::SceneObject>> hittable) {
  // A load that happens replaces this scene, and so ends this routine, during its transition.
  co_await eng::next_frame();
  // The frame waited above gives a requested transition time to begin, so that this does not count
  // as settled too early.
  auto settled = [this] { return !FadeManager::Instance(engine()).transitioning(); };
  co_await eng::wait_until(settled);
  co_await eng::next_frame();
  log().warning("StageSelect: the scene did not load; the buttons take presses again");
  for (auto& button : btns) {
    if (button) button->interactable = true;
  }
  // Only the buttons that took presses before are freed, so locked stages stay locked.
  for (auto& button : hittable) {
    if (button) set_hits(*button, true);
  }
}

void StageSelect::GoStage() {
  go("Game");
}
void StageSelect::GoTitle() {
  go("TitleScene");
}
void StageSelect::GoOpening() {
  go("OpeningScene");
}
void StageSelect::GoEnding() {
  go("EndingScene");
}

void StageSelect::sceneload(const std::string& scene) {
  // A direct call leaves the buttons off if the load fails; the routine that frees them is started
  // by go().
  for (auto& button : SelectBtns) {
    if (button) set_hits(*button, false);
  }
  director_link::load_scene(engine(), scene);
}

}  // namespace game
