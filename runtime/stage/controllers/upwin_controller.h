// `UpwinController`: the zoom-window stack. The windows of each area wait in their group under
// "Hiddens"; the one on top of a stack of names (last in, first out) sits in "Show". A push shows
// a window over the current one, a pop goes back one or closes the overlay, and a push over the
// item close-up sets the area's stack aside until its last pop. Every step reports to the stage
// root through `UpwinDelegate`, writes a Japanese step log ("（通常）" normal, "（例外）"
// refused) and calls the window hooks of the object scripts by name.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "runtime/stage/upwin_delegate.h"

namespace game {

class GameController;
class ScreenController;

class UpwinController : public eng::Behaviour {
  ENGINE_CLASS(UpwinController, eng::Behaviour)

 public:
  static constexpr const char* kTag = "UpwinController";

  UpwinController() = default;
  static void describe(eng::ClassBuilder<UpwinController>& c);

  // ---- injected
  eng::Ref<ScreenController> screenController;
  eng::Ref<eng::SceneObject> UpWindow;
  eng::Ref<eng::SceneObject> UpItem;
  eng::Ref<GameController> gameController;

  // ---- bound at start to the children of `UpWindow` and of `Hiddens` named like them
  eng::Ref<eng::SceneObject> Show, Hiddens, Back;
  // The window groups "Hiddens"/"WinA" ... "WinG".
  eng::Ref<eng::SceneObject> WinA, WinB, WinC, WinD, WinE, WinF, WinG;

  // Letter of the area whose group pushes use.
  std::string currentScreen;
  // The receiver of the step callbacks (a component that implements `UpwinDelegate`).
  eng::Ref<eng::Component> upwinDelegate;
  // The stack of window names; the last is the window shown.
  std::vector<std::string> LIFO;
  // The stack set aside by a push over the close-up; empty otherwise.
  std::vector<std::string> TEMPORARY_LIFO;
  // True once the start step has finished; object-script restores wait for it.
  bool windowOK = false;
  // Actions run at the end of the start step, then dropped.
  std::map<std::string, std::function<void()>> ActionQueue;
  // The current screen set aside by a push over the close-up; none otherwise.
  std::optional<std::string> TEMPORARY_SCREEN;

  // Shows prefix + objectname + suffix on top of the stack. With `item` it opens over the item
  // close-up: the shown window goes back, the stack is set aside, `screen` (when given) becomes
  // the current area and the two canvases swap their order.
  void push(const std::string& objectname, const std::string& prefix = "", bool item = false,
            const std::string& suffix = "",
            const std::optional<std::string>& screen = std::nullopt);
  // Back one window, or the overlay closes (restoring a stack set aside by a push over the
  // close-up when this pop empties the stack).
  void pop();
  // As many pops as the stack has entries now.
  void popall();
  // The shown window goes back to its group (no hooks), then `currentScreen` = `screen`.
  void setCurrentScreen(const std::string& screen);
  // Shows or hides the "Back" button.
  void CloseShow();
  void CloseHidden();
  // Queues the action for the end of the start step unless the key is queued already.
  void AddActionQueue(const std::string& key, std::function<void()> action);

  UpwinDelegate* upwin_delegate() const {
    return dynamic_cast<UpwinDelegate*>(upwinDelegate.get());
  }

 protected:
  void start() override;

 private:
  using Callback = void (UpwinDelegate::*)(UpwinController&);
  struct Callbacks {
    Callback begin, complete, failed;
  };

  // The registered one-argument form of `push`.
  void push_name(const std::string& objectname) { push(objectname); }
  // Stores `child` in the scene-object property named like it.
  void attachMember(eng::SceneObject& child);
  // One push (a name) or pop (none) of the stack.
  void task(const std::optional<std::string>& name, Callbacks callbacks);
  // Moves the window named like the top of the stack from `src` to `dst`. With `hooks` the
  // window's scripts get `getConditions`, `execAnimation` and `OnShow`; a missing window leaves
  // the stack and runs `fallback`.
  void attach(eng::SceneObject& src, eng::SceneObject& dst, bool hooks,
              const std::function<void()>& fallback);
  // `src`'s child named `name`; none (logged) without a name.
  eng::SceneObject* content(eng::SceneObject& src, const std::optional<std::string>& name);
  // The group "Win" + `currentScreen`, read by name; none when there is none.
  eng::SceneObject* current_group();
  // The shown window back into the current group, with no hooks.
  void put_shown_back();
  void swap_canvases();
  void show_blocker();
  void notify(Callback callback);
  void log_step(const char* operation, const std::string& message);
  std::string written_stack() const;
};

}  // namespace game
