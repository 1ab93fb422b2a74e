// The area pager: sections, page moves, the back step, move buttons and the fade-swap move.
#include "runtime/stage/controllers/screen_controller.h"

#include <algorithm>

#include "engine/reflect/dispatch.h"
#include "engine/tween/screen_fill.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/scroll_rect.h"
#include "engine/ui/rect_math.h"
#include "runtime/data/main_controller.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/director_blocker.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/name_order.h"
#include "runtime/stage/controllers/scroll_snap.h"

namespace game {

namespace {

constexpr const char* kEvacuation = "Evacuation";
constexpr const char* kDirectorPath = "Controller/GameController";

// Null when the view has no ScrollRect or its `content` is unset. ExchangeScreen treats that as a
// failure, while SwitchScreen only skips the sorting.
eng::SceneObject* scroll_content(eng::SceneObject& view) {
  auto* scroll = view.get_component<eng::ScrollRect>();
  return scroll ? scroll->content.get() : nullptr;
}

// An empty reference is ignored, so callers can switch buttons and DenyScreen without checking
// that the scene sets them.
void set_active(const eng::Ref<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* o = object.get()) o->set_active(active);
}

}  // namespace

// Each `id` must equal both the page object's name, which ExchangeScreen compares, and a
// `settings` name, which Back looks up. Rows must follow the name order of the pages, because
// SwitchScreen sorts by name before it jumps: A, B, C, D are rows 0 to 3 of section 0, and the
// other sections have row 0 alone.
ScreenController::ScreenController()
    : screenRules{{0, 0, "A", "车后方视角", false, 0}, {0, 1, "B", "停车场", false, 1},
                  {0, 2, "C", "正面", true, 2},        {0, 3, "D", "厨房", false, 3},
                  {1, 0, "E", "水池", true, 4},        {2, 0, "F", "管理楼", true, 5},
                  {3, 0, "G", "帐篷内", true, 6}} {}

void ScreenController::describe(eng::ClassBuilder<ScreenController>& c) {
  c.inject("gameController", &ScreenController::gameController)
      .inject("Screens", &ScreenController::Screens)
      .inject("DenyScreen", &ScreenController::DenyScreen)
      .field("settings", &ScreenController::settings)
      .field("LeftBtn", &ScreenController::LeftBtn)
      .field("RightBtn", &ScreenController::RightBtn)
      .field("BottomBtn", &ScreenController::BottomBtn)
      .field("fadeColor", &ScreenController::fadeColor)
      .field("MoveMode", &ScreenController::MoveMode)
      .property("MoveMode", &ScreenController::MoveMode)
      .property("currentSection", &ScreenController::currentSection)
      .property("now_screen", &ScreenController::now_screen)
      .property("prev_screen", &ScreenController::prev_screen)
      .property("isMoveBtnEnable", &ScreenController::isMoveBtnEnable)
      .property("isFading", &ScreenController::isFading)
      .property("fadeAlpha", &ScreenController::fadeAlpha)
      .property("LeftBtn", &ScreenController::LeftBtn)
      .property("RightBtn", &ScreenController::RightBtn)
      .property("BottomBtn", &ScreenController::BottomBtn)
      .op("InitScreen", &ScreenController::InitScreen)
      .op("ScrollSnapReload", &ScreenController::ScrollSnapReload)
      .op("ExchangeScreen", &ScreenController::ExchangeScreen)
      .op("SwitchScreen", &ScreenController::SwitchScreen)
      .op("MoveRow", &ScreenController::MoveRow)
      .op("Next", &ScreenController::Next)
      .op("Previous", &ScreenController::Previous)
      .op("Back", &ScreenController::Back)
      .op("MoveBtnInit", &ScreenController::MoveBtnInit)
      .op("MoveBtnHide", &ScreenController::MoveBtnHide)
      .op("MoveBtnShow", &ScreenController::MoveBtnShow)
      .op("ScreenMove", &ScreenController::ScreenMove);
}

void ScreenController::log_step(const char* operation, const std::string& message) {
  log().debug(std::string(kTAG) + "/" + operation + message);
}

void ScreenController::log_fault(const char* operation, const std::string& message) {
  log().error(std::string(kTAG) + "/" + operation + ": " + message);
}

// Depends on `currentSection` as well as the row: row 2 gives C in section 0 but null in section
// 1. The pointer leads into `screenRules` and is valid only while that vector is unchanged.
const ScreenController::ScreenRule* ScreenController::rule_at(int row) const {
  for (const auto& rule : screenRules) {
    if (rule.section == currentSection && rule.row == row) return &rule;
  }
  return nullptr;
}

// Links a rule to its page, since a rule's `id` is the setting's `name`. The first match wins, and
// null means no setting has that name.
const ScreenController::ScreenSetting* ScreenController::setting_named(
    const std::string& name) const {
  for (const auto& setting : settings) {
    if (setting.name == name) return &setting;
  }
  return nullptr;
}

void ScreenController::start() {
  set_active(DenyScreen, false);
}

// Must run before a fade-swap move, which puts the incoming page at `center_pos`. Without a first
// page, neither `center_pos` nor `now_screen` changes.
void ScreenController::InitScreen() {
  eng::SceneObject* first = settings.empty() ? nullptr : settings.front().obj.get();
  if (!first) return log_fault("InitScreen", "no page for the first area");
  center_pos = eng::local_position(*first);
  now_screen = 0;
}

// ---- sections

void ScreenController::ScrollSnapReload(int section) {
  // A failed exchange stops here, so the delegate is not told about a page. Every view gets the
  // new pages, but only the first is prepared for paging.
  if (!ExchangeScreen(section)) return;
  eng::SceneObject* view = Screens.empty() ? nullptr : Screens.front().get();
  if (!view) return log_fault("ScrollSnapReload", "no screen view");
  InitScreenSnap(*view);
}

bool ScreenController::ExchangeScreen(int section) {
  // Set before the views are checked, so it holds the new section even when the result is false.
  // rule_at relies on it from here on.
  currentSection = section;
  std::vector<std::string> ids;
  for (const auto& rule : screenRules) {
    if (rule.section == section) ids.push_back(rule.id);
  }
  for (const auto& ref : Screens) {
    eng::SceneObject* view = ref.get();
    eng::SceneObject* content = view ? scroll_content(*view) : nullptr;
    eng::SceneObject* parking = view ? view->find_child(kEvacuation) : nullptr;
    auto* snap = view ? view->get_component<ScrollSnap>() : nullptr;
    if (!content || !parking || !snap) {
      log_fault("ExchangeScreen",
                "a screen view lacks its scroll content, \"Evacuation\" or ScrollSnap");
      return false;
    }
    // The children are copied first because set_parent changes the list being walked.
    std::vector<eng::SceneObject*> pages;
    for (auto& child : content->children()) pages.push_back(child.get());
    // Every page is parked, including those of the requested section, so the selection below has
    // one place to search and reloading the current section works too.
    for (eng::SceneObject* page : pages) page->set_parent(parking);
    pages.clear();
    for (auto& child : parking->children()) {
      // Section 0 brings back A, B, C and D; section 2 brings back only F. A section without rules
      // leaves the content empty and still counts as success.
      if (std::find(ids.begin(), ids.end(), child->name()) != ids.end())
        pages.push_back(child.get());
    }
    for (eng::SceneObject* page : pages) page->set_parent(content);
    // Called only once the section's pages are in place, so the paging component starts from the
    // new set.
    snap->SnapInit();
  }
  return true;
}

void ScreenController::SwitchScreen(int section, int row) {
  show_director_blocker(gameController.get());
  if (!ExchangeScreen(section)) return;
  for (const auto& ref : Screens) {
    eng::SceneObject* view = ref.get();
    if (!view) continue;
    if (eng::SceneObject* content = scroll_content(*view)) {
      log().debug("Sorting");
      // Pages arrive in the order they had under the parking object. Sorting makes the sibling
      // order agree with the rows of `screenRules`, so it has to come before the jump to `row`.
      sort_children_by_name(*content);
    }
    if (auto* snap = view->get_component<ScrollSnap>()) snap->MoveToIndex(row);
  }
}

void ScreenController::MoveRow(int row) {
  for (const auto& ref : Screens) {
    eng::SceneObject* view = ref.get();
    if (auto* snap = view ? view->get_component<ScrollSnap>() : nullptr) snap->MoveToIndex(row);
  }
}

void ScreenController::InitScreenSnap(eng::SceneObject& view) {
  if (auto* scroll = view.get_component<eng::ScrollRect>()) {
    // The content never follows a drag: only a flick turns a page.
    scroll->stop_movement();
    // A missing ScrollRect is only logged and setup goes on, whereas a missing ScrollSnap ends it
    // below.
    scroll->set_enabled(false);
  } else {
    log_step("InitScreenSnap", ": （例外）scrollRectがNULLです");
  }
  auto* snap = view.get_component<ScrollSnap>();
  if (!snap) return log_step("InitScreenSnap", ": （例外）scrollSnapがNULLです");
  snap->SnapToNext();
  snap->SnapToPrev();
  // Reports the current page as if a move had just ended, so the receiver can set itself up for
  // the loaded section without waiting for a page turn.
  if (ScreenDelegate* receiver = screen_delegate()) {
    receiver->OnEndTransMove(*this, now_screen);
    receiver->OnCompleteMove(*this, now_screen);
  }
  // Keeps one handler per view however often the section is reloaded. With two, a turn from page 1
  // to 2 would run OnRelease twice, and the second run would set `prev_screen` to 2 as well.
  const bool carries = std::any_of(carriesRelease_.begin(), carriesRelease_.end(),
                                   [&](const eng::Ref<ScrollSnap>& r) { return r.get() == snap; });
  if (carries) return;
  carriesRelease_.emplace_back(snap);
  eng::Ref<ScreenController> self(this);
  eng::Ref<ScrollSnap> view_snap(snap);
  // Holds references instead of raw pointers and checks both on release, since the handler may
  // outlive either object. The int argument is ignored; OnRelease asks the snap for its index.
  snap->onRelease.add([self, view_snap](int) {
    ScreenController* pager = self.get();
    ScrollSnap* released = view_snap.get();
    if (pager && released) pager->OnRelease(*released);
  });
}

// Completes what Arrow began. The page numbers are updated before the delegate is called, so the
// receiver already sees the new `now_screen` and the page just left in `prev_screen`.
void ScreenController::OnRelease(ScrollSnap& snap) {
  const int index = snap.CurrentIndex();
  prev_screen = now_screen;
  now_screen = index;
  if (index >= 0 && index < static_cast<int>(settings.size())) {
    const ScreenRule* rule = rule_at(index);
    if (!rule)
      return log_fault("OnRelease", "no area at row " + std::to_string(index) + " of section " +
                                        std::to_string(currentSection));
    log_step("OnRelease", ": （通常）ページ切り替え完了。スクリーン名「" + rule->id + "」");
  }
  if (ScreenDelegate* receiver = screen_delegate()) receiver->OnEndTransMove(*this, now_screen);
  // The arrows return between the two callbacks: a receiver that hides one in OnCompleteMove has
  // the last word, while hiding it in OnEndTransMove would be undone here.
  set_active(LeftBtn, true);
  set_active(RightBtn, true);
  if (ScreenDelegate* receiver = screen_delegate()) receiver->OnCompleteMove(*this, now_screen);
  // Released last, so input stays blocked while both callbacks run.
  set_active(DenyScreen, false);
}

// ---- buttons

void ScreenController::Next() {
  Arrow(true);
}
void ScreenController::Previous() {
  Arrow(false);
}

void ScreenController::Arrow(bool next) {
  show_director_blocker(gameController.get());
  MainController::PlaySE_UI_btn(engine());
  for (const auto& ref : Screens) {
    eng::SceneObject* view = ref.get();
    auto* snap = view ? view->get_component<ScrollSnap>() : nullptr;
    if (!snap) continue;
    MainController::PlaySE_UI_btn(engine());
    // Blocking input and hiding the arrows must come before the snap, because OnRelease reverses
    // both. `now_screen` is still the page being left when OnBeginTransMove receives it.
    set_active(DenyScreen, true);
    if (ScreenDelegate* receiver = screen_delegate()) receiver->OnBeginTransMove(*this, now_screen);
    set_active(LeftBtn, false);
    set_active(RightBtn, false);
    if (next) {
      snap->SnapToNext();
    } else {
      snap->SnapToPrev();
    }
  }
}

// Asks the current area first, then steps the section. Without a ScrollSnap on the first view
// there is no row to look up, so the step happens without asking.
void ScreenController::Back() {
  eng::SceneObject* view = Screens.empty() ? nullptr : Screens.front().get();
  auto* snap = view ? view->get_component<ScrollSnap>() : nullptr;
  if (snap) {
    const int index = snap->CurrentIndex();
    if (index >= 0 && index < static_cast<int>(settings.size())) {
      // The chain runs from row to rule, to setting, to page, to area script; a gap anywhere is
      // logged and ends the back step.
      const ScreenRule* rule = rule_at(index);
      const ScreenSetting* setting = rule ? setting_named(rule->id) : nullptr;
      eng::SceneObject* page = setting ? setting->obj.get() : nullptr;
      auto* area = page ? page->get_component<ABCDEFG>() : nullptr;
      if (!area) {
        return log_fault("Back", "no area script for row " + std::to_string(index) +
                                     " of section " + std::to_string(currentSection));
      }
      if (!area->OnBackEvent()) return;
    }
  }
  // `MoveMode` and `currentSection` are read after OnBackEvent, so a value the area sets there
  // counts for this press. From section 3, Back gives 2 and BackBackBack gives 0; from section 0,
  // Back gives -1 and no move follows.
  int section = currentSection - 1;
  if (MoveMode == CenterMoveMode::Forward) section = currentSection + 1;
  if (MoveMode == CenterMoveMode::BackBackBack) section = currentSection - 3;
  if (section >= 0) {
    int row = 0;
    // The first rule marked `exit` decides the landing row, or row 0 if there is none. Going back
    // from section 1 to 0 therefore lands on row 2, page C.
    for (const auto& rule : screenRules) {
      if (rule.section == section && rule.exit) {
        row = rule.row;
        break;
      }
    }
    SwitchScreen(section, row);
  }
  MainController::PlaySE_UI_btn(engine());
}

// Each call overwrites the saved states, so it must be paired with MoveBtnShow. A second hide in a
// row would save three false values, and the next show would leave every button hidden.
void ScreenController::MoveBtnHide() {
  const eng::Ref<eng::SceneObject>* buttons[] = {&LeftBtn, &RightBtn, &BottomBtn};
  for (int i = 0; i < 3; ++i) {
    eng::SceneObject* button = buttons[i]->get();
    ButtonState[i] = button && button->active_self();
    if (button) button->set_active(false);
  }
  isMoveBtnEnable = false;
}

void ScreenController::MoveBtnShow() {
  MoveBtnLoad();
}

// Puts back what was saved instead of turning everything on: if only the left arrow was visible,
// only that one returns. Before the first hide, the saved states are all false.
void ScreenController::MoveBtnLoad() {
  isMoveBtnEnable = true;
  const eng::Ref<eng::SceneObject>* buttons[] = {&LeftBtn, &RightBtn, &BottomBtn};
  for (int i = 0; i < 3; ++i) {
    if (eng::SceneObject* button = buttons[i]->get()) button->set_active(ButtonState[i]);
  }
}

void ScreenController::MoveBtnInit() {
  // BottomBtn is left out, so it keeps its listeners.
  for (const auto* ref : {&LeftBtn, &RightBtn}) {
    eng::SceneObject* object = ref->get();
    if (auto* button = object ? object->get_component<eng::Button>() : nullptr)
      button->remove_all_listeners();
  }
  MoveBtnHide();
  isMoveBtnEnable = false;
}

// ---- the fade-swap move

void ScreenController::ScreenMove(int screen) {
  // The interval applies to each half, so the whole move takes about 0.6 seconds: 0.3 to cover the
  // screen and 0.3 to reveal it.
  start_routine(FadeSwap(screen, fadeinterval), "ScreenMove");
}

eng::Routine ScreenController::FadeSwap(int screen, float interval) {
  const int count = static_cast<int>(settings.size());
  // `screen` indexes `settings` across all sections and is not a row. An index out of range gives
  // an empty reference, which ends the routine below before any state changes.
  eng::Ref<eng::SceneObject> comes = screen >= 0 && screen < count ? settings[screen].obj : nullptr;
  eng::Ref<eng::SceneObject> was =
      now_screen >= 0 && now_screen < count ? settings[now_screen].obj : nullptr;
  if (!comes || !was) {
    log_fault("ScreenMove",
              "no page for area " + std::to_string(screen) + " or " + std::to_string(now_screen));
    co_return;
  }
  // Registered for this move alone; TransMoveCallBack removes itself when the event is raised at
  // the end.
  CompleteTransMoveHandler.add(this, &ScreenController::TransMoveCallBack);
  prev_screen = now_screen;
  now_screen = screen;
  MoveBtnInit();
  // Read before the swap, because the outgoing page takes over the place where the incoming one
  // was waiting.
  const eng::Vec2 place = eng::local_position(*comes);
  isFading = true;
  // With an interval of 0.3, t = 0.15 gives 0.5. An interval of zero gives 1 at once and avoids
  // the division.
  auto progress = [interval](double t) {
    return interval > 0 ? static_cast<float>(std::clamp(t / interval, 0.0, 1.0)) : 1.0f;
  };
  double t = 0;
  while (t <= interval) {
    fadeAlpha = progress(t);
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  // The pages change places at the end of the first fade, when the overlay is at its densest. Both
  // references are tested again because a page may have been destroyed while the routine was
  // suspended.
  if (was) eng::set_local_position(*was, place);
  if (comes) eng::set_local_position(*comes, center_pos);
  t = 0;
  while (t <= interval) {
    fadeAlpha = 1.0f - progress(t);
    t += engine().time().delta_time();
    co_await eng::next_frame();
  }
  isFading = false;
  // The buttons are restored before the event is raised, so listeners find the move fully
  // finished.
  MoveBtnLoad();
  CompleteTransMoveHandler.raise();
}

void ScreenController::TransMoveCallBack() {
  // Comes before the director lookup, so the handler is dropped even when no director is found and
  // cannot pile up over repeated moves.
  CompleteTransMoveHandler.remove(this, &ScreenController::TransMoveCallBack);
  eng::SceneObject* holder = engine().find(kDirectorPath, true);
  auto* director = holder ? holder->get_component<GameController>() : nullptr;
  if (!director) return;
  eng::send_message(engine(), director->StageName, "TranceMoveComplete");
}

void ScreenController::on_gui() {
  // FadeSwap only computes the alpha; the drawing happens here. This test also removes the last
  // trace of the overlay: if the final step falls at t = 0.28 of 0.3, `fadeAlpha` stays near 0.07.
  if (!isFading) return;
  fadeColor.a = fadeAlpha;
  engine().service<eng::ScreenFill>().fill(fadeColor);
}

}  // namespace game
