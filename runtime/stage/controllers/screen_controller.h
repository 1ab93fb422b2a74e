// `ScreenController`: the area pager. The seven area pages form four sections (A to D, E, F,
// G); the screen views hold the pages of one section at a time, the others wait under each view's
// child "Evacuation". It serves the arrow and back buttons, the areas' "next" buttons, the stage
// scripts that place the view and the director (move buttons around dialogue, the older
// fade-swap move), and reports every page change through `ScreenDelegate`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/reflect/class_registry.h"
#include "runtime/stage/screen_delegate.h"

namespace game {

class GameController;
class ScrollSnap;

class ScreenController : public eng::Behaviour {
  ENGINE_CLASS(ScreenController, eng::Behaviour)

 public:
  static constexpr const char* kTAG = "ScreenController";

  // One area of the pager, set in the scene in area order A to G.
  struct ScreenSetting {
    eng::Ref<eng::SceneObject> obj;  // the area's page
    std::string name;                // its letter
    std::string bgs;                 // not read
    static void describe_fields(eng::StructFields<ScreenSetting>& f) {
      f.field("obj", &ScreenSetting::obj)
          .field("name", &ScreenSetting::name)
          .field("bgs", &ScreenSetting::bgs);
    }
  };
  // Where an area stands: its section, its row in the section's pages, its letter, its caption,
  // whether the back button lands on it, and its area number.
  struct ScreenRule {
    int section;
    int row;
    std::string id;
    std::string description;
    bool exit;
    int index;
  };
  // The back button's section step.
  enum class CenterMoveMode { Forward = 0, Back = 1, BackBackBack = 2 };
  using OnCompleteTransMoveDelegate = eng::Event<>;

  ScreenController();
  static void describe(eng::ClassBuilder<ScreenController>& c);

  // ---- injected
  eng::Ref<GameController> gameController;
  // The screen views; the first is the area view.
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  // Blocks input while it is active.
  eng::Ref<eng::SceneObject> DenyScreen;

  // ---- set in the scene
  std::vector<ScreenSetting> settings;
  eng::Ref<eng::SceneObject> LeftBtn, RightBtn, BottomBtn;
  // The fade-swap overlay's colour; its alpha is replaced by `fadeAlpha`.
  eng::Color fadeColor{0, 0, 0, 1};
  CenterMoveMode MoveMode = CenterMoveMode::Back;

  std::vector<ScreenRule> screenRules;
  // Local position of area A's page, taken by `InitScreen`.
  eng::Vec2 center_pos;
  // The current and previous page: rows of the current section for the page changes, `settings`
  // indexes for the fade-swap move.
  int now_screen = 0;
  int prev_screen = 0;
  // The section whose pages are in the view.
  int currentSection = 0;
  bool isMoveBtnEnable = false;
  // The receiver of the page callbacks (a component that implements `ScreenDelegate`).
  eng::Ref<eng::Component> screenDelegate;

  // ---- the fade-swap move
  float fadeAlpha = 0;
  bool isFading = false;
  static constexpr float fadeinterval = 0.3f;
  OnCompleteTransMoveDelegate CompleteTransMoveHandler;

  void InitScreen();
  // Brings the section's pages into every view, then prepares the first view.
  void ScrollSnapReload(int section);
  // Swaps the section's pages into every view (through "Evacuation"); false (logged) when a view
  // lacks its content, "Evacuation" or paging component.
  bool ExchangeScreen(int section);
  // The section's pages sorted by name, then a jump to `row`.
  void SwitchScreen(int section, int row);
  // Every view jumps to `row`.
  void MoveRow(int row);
  // The arrows: slide to the next or previous page.
  void Next();
  void Previous();
  // The back button: a section step by `MoveMode`, unless the current area vetoes it.
  void Back();
  // Saves the move buttons' activity and hides them.
  void MoveBtnHide();
  // Restores the saved activity.
  void MoveBtnShow();
  // Drops the arrows' run-time listeners, then hides (and saves) the buttons.
  void MoveBtnInit();
  // Fades out, swaps the page of `settings`[screen] with the current one, fades in.
  void ScreenMove(int screen);

  ScreenDelegate* screen_delegate() const {
    return dynamic_cast<ScreenDelegate*>(screenDelegate.get());
  }

 protected:
  void start() override;
  void on_gui() override;

 private:
  void InitScreenSnap(eng::SceneObject& view);
  // The handler every view's `onRelease` carries once.
  void OnRelease(ScrollSnap& snap);
  void MoveBtnLoad();
  void TransMoveCallBack();
  eng::Routine FadeSwap(int screen, float interval);
  void Arrow(bool next);
  // The rule of the current section for `row`; null when none.
  const ScreenRule* rule_at(int row) const;
  const ScreenSetting* setting_named(const std::string& name) const;
  void log_step(const char* operation, const std::string& message);
  void log_fault(const char* operation, const std::string& message);

  // The activity of left, right and bottom saved by `MoveBtnHide`.
  bool ButtonState[3] = {false, false, false};
  // The views whose `onRelease` carries the handler.
  std::vector<eng::Ref<ScrollSnap>> carriesRelease_;
};

}  // namespace game
