// `ABCDEFG`: the abstract base of the area-screen scripts `A` to `G` and of the item close-up. It
// loads the object rows of its area, puts a pointer-down trigger on every object named like a row,
// turns a tap into the row's action (zoom window, pick-up, gimmick) and hands every object script
// of its page and window group its saved state.
//
// The object scripts are reached only by operation name, through the reflection registry: a
// missing hook is a skip, an exception from a tap hook ends that tap with an error log, and an
// exception from `Init` during the hand-over is logged and the next script is still called.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/pointer_event.h"
#include "engine/reflect/class_registry.h"
#include "runtime/data/records.h"

namespace game {

class GameController;
class HintController;
class ItemController;
class QueryManager;
class ScreenController;
class UpitemController;
class UpwinController;

class ABCDEFG : public eng::Behaviour {
  ENGINE_CLASS(ABCDEFG, eng::Behaviour)

 public:
  // An action parked until the start step has run (a window pushed before this screen started).
  using OnCompleteStart = std::function<void()>;
  using Rows = std::vector<ObjectDataSource>;

  static constexpr const char* kWindowPrefix = "w_";
  static constexpr const char* kCodeLockRow = "a_window_input_box";
  static constexpr const char* kCodeLockOpenRow = "a_window";

  static void describe(eng::ClassBuilder<ABCDEFG>& c);

  // ---- virtual operations, in slot order
  // A pager move has ended on this screen.
  virtual void OnShowScreen() = 0;
  // Where the page's "next" button leads, and whether it may.
  virtual int NextSection() { return 0; }
  virtual int NextRow() { return 0; }
  virtual bool ShouldMove() { return true; }
  // Called by the stage root right after this screen's `InitDataSource`.
  virtual void OnAttachScript() {}
  // The tap dispatch by the row's action; subclasses override it and call the base.
  virtual void actionTask(eng::SceneObject* obj);
  // The state hand-over below the page and the window group.
  virtual void objInit();
  // The pager's back button while this screen is current: false cancels the move.
  virtual bool OnBackEvent() { return true; }

  // Loads the section's rows, attaches the triggers of the page and of the window group, then
  // `objInit`.
  virtual void InitDataSource();

  // Trigger attachment (a missing parent or row list attaches nothing). Page form: the child of
  // `parent` named like each row.
  void attachActions(eng::SceneObject* parent, const Rows* rows);
  // Window form: for each row and suffix of `SUFIXLIST`, the window prefix + name + suffix under
  // `parent`; inside it, the children named like any row.
  void attachActions(eng::SceneObject* parent, const Rows* rows, const std::string& prefix);
  // Close-up form: for each "Get" row of `sourceStore`, the views named like it and like it +
  // "_unlock" under `parent`; their direct children named like any row of `sourceStore`.
  void attachActionsUpitem(eng::SceneObject* parent, const Rows* rows);
  // Adds a new event trigger (always a new one) with one pointer-down entry.
  void attachTrigger(eng::SceneObject& child, std::function<void(eng::PointerEventData&)> callback);
  // A trigger fired: `actionTask` on the object the press hit.
  void action(eng::PointerEventData& data);
  // Hands every descendant of `parent` named like a row (its first "w_" removed) the row's state.
  void recursion(eng::SceneObject* parent);
  // Calls `method` on every script of `obj` that has it; false (logged) when one failed.
  bool prepareTask(eng::SceneObject& obj, const std::string& method);

  // False until the start step has run to its end.
  bool isCompleteStart = false;
  // Run at the end of the start step (it stays set); a second store replaces the first.
  OnCompleteStart onCompleteStart;
  // The window-name suffixes tried for every row.
  const std::vector<std::string> SUFIXLIST{"", "_open", "_close"};

 protected:
  ABCDEFG() = default;
  // The listener of the page's "next" button, the parked action, then `isCompleteStart`.
  void start() override;

  // The row of `sourceStore` named `name`; null when none is.
  const ObjectDataSource* row_named(const std::string& name) const;
  // The window group "Hiddens"/"Win" + section under `UpWindow`; null when it is missing.
  eng::SceneObject* window_group() const;

  // ---- injected
  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<HintController> hintController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<UpitemController> upitemController;
  eng::Ref<ScreenController> screenController;
  std::vector<eng::Ref<eng::SceneObject>> Screens;
  eng::Ref<eng::SceneObject> UpWindow;
  eng::Ref<eng::SceneObject> UpItem;
  eng::Ref<QueryManager> queryManager;
  // The rain effect, for the subclasses.
  eng::Ref<eng::SceneObject> RainPrefab2D;

  // The rows of this screen's section; empty until `InitDataSource`.
  Rows sourceStore;

 private:
  // The answer of the first script of `obj` that has `method`; true when none has it; none
  // (logged) when the call failed or did not answer a flag.
  std::optional<bool> CheckExec(eng::SceneObject& obj, const std::string& method);
  void dispatch_win(eng::SceneObject& obj);
  void dispatch_get(eng::SceneObject& obj);
  void dispatch_gimmick(eng::SceneObject& obj);
  // Logs a hook call that failed; the tap ends there.
  void log_hook_failure(const eng::SceneObject& obj, const std::string& hook,
                        const std::string& why);
};

}  // namespace game
