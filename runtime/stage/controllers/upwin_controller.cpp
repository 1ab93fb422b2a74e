// The zoom-window stack: binding, pushes, pops, the attach of a window and its hooks.
#include "runtime/stage/controllers/upwin_controller.h"

#include <algorithm>

#include "engine/reflect/dispatch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_math.h"
#include "runtime/data/main_controller.h"
#include "runtime/objects/abcdefg.h"
#include "runtime/stage/controllers/director_blocker.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/name_order.h"
#include "runtime/stage/controllers/screen_controller.h"

namespace game {

namespace {

// The canvas a root of the zoom windows or of the close-up sits under.
eng::Canvas* canvas_above(eng::SceneObject* root) {
  // The search starts at the parent, so a canvas on `root` itself does not count. A null root
  // gives no canvas.
  for (eng::SceneObject* o = root ? root->parent() : nullptr; o; o = o->parent()) {
    if (auto* canvas = o->get_component<eng::Canvas>()) return canvas;
  }
  return nullptr;
}

// Calls `hook` on every script of `window` that has it; a failing script is logged and the next
// one is still called.
void send_window_hook(eng::SceneObject& window, const char* hook) {
  eng::SendResult sent = eng::send_to_all(window, hook);
  for (const auto& failure : sent.failures) {
    window.engine().log().warning(std::string(UpwinController::kTag) + ": " + hook + " on \"" +
                                  window.name() + "\" failed: " + failure.error);
  }
}

}  // namespace

// The names registered here are also the class's own lookup keys: `attachMember` finds a property
// by a child's name and `task` reads "Win" + `currentScreen`. Renaming an entry breaks that
// binding with no compile error.
void UpwinController::describe(eng::ClassBuilder<UpwinController>& c) {
  c.inject("screenController", &UpwinController::screenController)
      .inject("UpWindow", &UpwinController::UpWindow)
      .inject("UpItem", &UpwinController::UpItem)
      .inject("gameController", &UpwinController::gameController)
      .property("Show", &UpwinController::Show)
      .property("Hiddens", &UpwinController::Hiddens)
      .property("Back", &UpwinController::Back)
      .property("WinA", &UpwinController::WinA)
      .property("WinB", &UpwinController::WinB)
      .property("WinC", &UpwinController::WinC)
      .property("WinD", &UpwinController::WinD)
      .property("WinE", &UpwinController::WinE)
      .property("WinF", &UpwinController::WinF)
      .property("WinG", &UpwinController::WinG)
      .property("windowOK", &UpwinController::windowOK)
      .property("currentScreen", &UpwinController::currentScreen)
      .op("push", &UpwinController::push_name)
      .op("pop", &UpwinController::pop)
      .op("popall", &UpwinController::popall)
      .op("setCurrentScreen", &UpwinController::setCurrentScreen)
      .op("CloseShow", &UpwinController::CloseShow)
      .op("CloseHidden", &UpwinController::CloseHidden);
}

void UpwinController::log_step(const char* operation, const std::string& message) {
  log().debug(std::string(kTag) + "/" + operation + message);
}

// ---- start step

void UpwinController::start() {
  windowOK = false;
  // The order of the two loops matters: this one binds "Hiddens" itself along with the root's
  // other children, and the next one walks the children of "Hiddens" to bind the window groups.
  if (eng::SceneObject* root = UpWindow.get()) {
    for (auto& child : root->children()) attachMember(*child);
  } else {
    log_step("Start", ": （例外）'UpWindow'がNULLです。");
  }
  if (eng::SceneObject* hiddens = Hiddens.get()) {
    for (auto& child : hiddens->children()) attachMember(*child);
  } else {
    log_step("Start", ": （例外）'Hiddens'がNULLです。");
  }
  if (eng::SceneObject* back = Back.get()) {
    if (auto* button = back->get_component<eng::Button>()) {
      // The button keeps this handler, so it goes through a Ref checked at each click instead of a
      // bare `this`.
      eng::Ref<UpwinController> self(this);
      button->on_click.add([self] {
        if (UpwinController* stack = self.get()) {
          stack->pop();
          MainController::PlaySE_UI_btn(stack->engine());
        }
      });
    } else {
      log_step("Start", ": （例外）'BackButton'にAddListenerできませんでした。");
    }
  } else {
    log_step("Start", ": （例外）'Back'がNULLです。");
  }
  if (eng::SceneObject* root = UpWindow.get()) root->set_active(false);
  // Set before the queue runs, so the queued actions already see `windowOK` as true.
  windowOK = true;
  // The queue is moved out first, so an action that calls `AddActionQueue` changes the emptied
  // member and not the map being walked. Actions run in key order, not in the order of queuing.
  auto queued = std::move(ActionQueue);
  ActionQueue.clear();
  for (auto& [key, action] : queued) action();
}

void UpwinController::attachMember(eng::SceneObject& child) {
  // A child whose name matches no property is logged and left unbound; the remaining children are
  // still tried.
  const eng::Property* property = class_info().find_property(child.name());
  // Only the scene-object properties take a child; the others refuse the value.
  const bool bound = property && property->set &&
                     property->set(*this, eng::Value(eng::Ref<eng::SceneObject>(child)));
  if (!bound) log_step("attachMember", ": （例外）指定のメンバー変数が存在しませんでした。");
}

void UpwinController::AddActionQueue(const std::string& key, std::function<void()> action) {
  ActionQueue.try_emplace(key, std::move(action));
}

void UpwinController::CloseShow() {
  if (eng::SceneObject* back = Back.get()) back->set_active(true);
}

void UpwinController::CloseHidden() {
  if (eng::SceneObject* back = Back.get()) back->set_active(false);
}

// ---- push and pop

void UpwinController::push(const std::string& objectname, const std::string& prefix, bool item,
                           const std::string& suffix, const std::optional<std::string>& screen) {
  if (item) {
    log_step("push", ": （通常）UpItem上でさらにUpWindowを開きます。");
    log_step("push",
             ": （通常）UpItemのほうが、UpWindowより前面にあるので、順序の入れ替えが必要です。");
    // This must come first: the window and its group are found through the top of `LIFO` and
    // `currentScreen`, and both can change below.
    put_shown_back();
    // With `LIFO` = [a, b], pushing x leaves `TEMPORARY_LIFO` = [a, b] and `LIFO` = [x]; popping x
    // brings [a, b] back.
    TEMPORARY_LIFO = LIFO;
    LIFO.clear();
    if (screen) {
      TEMPORARY_SCREEN = currentScreen;
      currentScreen = *screen;
    }
    swap_canvases();
  }
  task(prefix + objectname + suffix,
       {&UpwinDelegate::OnBeginPush, &UpwinDelegate::OnCompletePush, &UpwinDelegate::OnFailedPush});
}

void UpwinController::pop() {
  if (eng::SceneObject* show = Show.get()) {
    // The children are copied as Refs before any hook runs, since a hook may move or destroy
    // windows; the check in the loop skips those gone by then. `OnHidden` goes out before `task`
    // moves the window out of "Show".
    std::vector<eng::Ref<eng::SceneObject>> shown;
    for (auto& child : show->children()) shown.emplace_back(child.get());
    for (auto& window : shown) {
      if (window) send_window_hook(*window, "OnHidden");
    }
  }
  task(std::nullopt,
       {&UpwinDelegate::OnBeginPop, &UpwinDelegate::OnCompletePop, &UpwinDelegate::OnFailedPop});
  // Names left in `LIFO` mean the current run of windows goes on, so nothing set aside comes back
  // yet.
  if (!LIFO.empty()) return;
  if (TEMPORARY_LIFO.empty()) {
    // Here no stack waits, but a set-aside screen still means the close-up was covered: the area
    // letter and the canvas order are restored. After an ordinary last pop there is no such screen
    // and nothing more happens.
    if (TEMPORARY_SCREEN) {
      currentScreen = *TEMPORARY_SCREEN;
      TEMPORARY_SCREEN.reset();
      swap_canvases();
    }
    return;
  }
  // The last window over the close-up has gone: the area's stack comes back as it was.
  LIFO = TEMPORARY_LIFO;
  TEMPORARY_LIFO.clear();
  if (TEMPORARY_SCREEN) currentScreen = *TEMPORARY_SCREEN;
  TEMPORARY_SCREEN.reset();
  swap_canvases();
  // The group is looked up after `currentScreen` is restored, so it is the area's own. The window
  // returns without hooks, so its scripts get no second `OnShow`.
  eng::SceneObject* group = current_group();
  if (group && Show) attach(*group, *Show, false, nullptr);
  // The root was hidden when the stack ran empty in `task`, so it has to be shown again for the
  // restored window.
  if (eng::SceneObject* root = UpWindow.get()) root->set_active(true);
}

void UpwinController::popall() {
  // The count is taken once because `LIFO` may refill or fail to shrink during the loop. With [x,
  // y] over a set-aside [a], two pops restore [a] and the loop stops there; a refused pop cannot
  // make it endless.
  const size_t count = LIFO.size();
  for (size_t i = 0; i < count; ++i) pop();
}

void UpwinController::setCurrentScreen(const std::string& screen) {
  // The return comes before the assignment because the window's group is found by the old letter.
  put_shown_back();
  currentScreen = screen;
}

void UpwinController::task(const std::optional<std::string>& name, Callbacks callbacks) {
  show_blocker();
  notify(callbacks.begin);
  log_step("task", ": （通常）UpWindowを切り替えます。");
  // The checks down to the null group come before any move, so a call refused by them leaves the
  // windows and the stack as they were.
  auto fail = [&](const std::string& message) {
    log_step("task", message);
    notify(callbacks.failed);
  };
  if (name) {
    if (name->empty()) return fail(": （例外・通常）'objectname'が空文字です。UpWindowの開始。");
    // A window is found by name and moved, not copied, so a name may stand in the stack only once:
    // with [a, b], pushing a is refused.
    if (std::find(LIFO.begin(), LIFO.end(), *name) != LIFO.end()) {
      return fail(": （例外）スタック上に既に値が存在します。（重複）");
    }
  }
  eng::SceneObject* show = Show.get();
  if (!show) return fail(": （例外）'Show'がNULLです。");
  const std::string group_name = "Win" + currentScreen;
  // Letter "B" reads `WinB`. An unknown letter gets its own message, apart from a group that is
  // registered but not bound.
  eng::CallResult read = eng::read_property(*this, group_name);
  if (read.status == eng::CallStatus::kNoSuchOperation) {
    return fail(": （例外）指定したメンバー変数'" + group_name + "'がクラスに存在しません。");
  }
  auto group_ref = read.done() ? read.value.as<eng::Ref<eng::SceneObject>>() : std::nullopt;
  eng::SceneObject* group = group_ref ? group_ref->get() : nullptr;
  if (!group) return fail(": （例外）'window'がNULLです。");

  // The top of the stack is still the window on show here, so this move must precede the stack
  // change. Pushing c on [a, b] returns b, makes [a, b, c] and then shows c; popping [a, b]
  // returns b, leaves [a] and then shows a.
  attach(*show, *group, false, nullptr);
  sort_children_by_name(*group);
  // The root is active before the window hooks run. When the stack ends up empty, the fallback
  // below hides it again.
  if (eng::SceneObject* root = UpWindow.get()) root->set_active(true);
  if (name) {
    log_step("task",
             ": （通常）次に表示させるオブジェクト名(" + *name + ")をスタックに追加します。");
    LIFO.push_back(*name);
  } else {
    log_step("task", ": （通常）前に表示させていたオブジェクト名(" +
                         (LIFO.empty() ? "" : LIFO.back()) + ")をスタックから削除します。");
    if (!LIFO.empty()) LIFO.pop_back();
  }
  log_step("task", ": （通常）スタック(LIFO)変更後 => [ " + written_stack());
  log_step("task", ": （通常）ABCDEFG共通クラスのStart()が完了しているかチェックします。");

  ABCDEFG* area = nullptr;
  if (ScreenController* pager = screenController.get()) {
    // The first setting named like the current area decides. A null page, or one without an
    // `ABCDEFG` script, gives no area.
    for (const auto& setting : pager->settings) {
      if (setting.name != currentScreen) continue;
      eng::SceneObject* page = setting.obj.get();
      area = page ? page->get_component<ABCDEFG>() : nullptr;
      break;
    }
  }
  if (!area) return fail(": （例外）ABCDEFG抽象クラスを所持するオブジェクトではありませんでした。");

  // The attach runs now, or at the end of the area script's start step when it has not run yet.
  eng::Ref<UpwinController> self(this);
  // `show_window` may run after this call has returned, so it holds Refs and checks them. It
  // attaches whatever name is on top of the stack when it runs.
  eng::Ref<eng::SceneObject> source(group);
  Callback complete = callbacks.complete;
  auto show_window = [self, source, complete] {
    UpwinController* stack = self.get();
    eng::SceneObject* from = source.get();
    eng::SceneObject* to = stack ? stack->Show.get() : nullptr;
    if (!from || !to) return;
    // A bare `stack` is enough here, because `attach` calls the fallback before it returns. That
    // happens when the stack is empty or its top window is not in the group.
    stack->attach(*from, *to, true, [stack, complete] {
      if (eng::SceneObject* root = stack->UpWindow.get()) root->set_active(false);
      stack->notify(complete);
    });
  };
  if (area->isCompleteStart) {
    log_step(
        "task",
        ": （通常）ABCDEFG共通クラスのStart()が完了しています。UpWindowのアタッチを開始します。");
    show_window();
  } else {
    log_step("task",
             ": "
             "（通常）ABCDEFG共通クラスのStart()が完了していません。Start()"
             "が完了してからUpWindowをアタッチします。");
    area->onCompleteStart = show_window;
  }
}

// ---- attach

eng::SceneObject* UpwinController::content(eng::SceneObject& src,
                                           const std::optional<std::string>& name) {
  if (!name) {
    log_step("content", ": （例外・通常）objectnameがNULLです。");
    return nullptr;
  }
  return src.find_child(*name);
}

void UpwinController::attach(eng::SceneObject& src, eng::SceneObject& dst, bool hooks,
                             const std::function<void()>& fallback) {
  // With an empty stack the name stays unset, `content` finds nothing and the call goes straight
  // to the fallback, if there is one.
  std::optional<std::string> name;
  if (!LIFO.empty()) name = LIFO.back();
  eng::SceneObject* target = content(src, name);
  if (name) {
    log_step("attach", ": （通常）「" + src.name() + "」配下にある" + *name + "を「" + dst.name() +
                           "」配下へ移します。");
  } else {
    log_step("attach", ": （通常）スタック管理配列「LIFO」は空です。");
  }
  if (target) {
    target->set_parent(&dst);
    // Stretching follows the change of parent, since it fits the window to the parent it has now.
    eng::stretch_to_parent(*target);
    if (hooks) {
      eng::Ref<eng::SceneObject> window(target);
      for (const char* hook : {"getConditions", "execAnimation", "OnShow"}) {
        // A hook may destroy the window, so the Ref is checked again before each one.
        if (window) send_window_hook(*window, hook);
      }
    }
    return;
  }
  if (name) {
    log_step("attach", ": （例外）" + src.name() + "に" + *name +
                           "が存在しません。スタックから削除して処理を終了します。");
    // `task` refuses duplicates, so erasing the first match takes the name off the stack entirely.
    auto found = std::find(LIFO.begin(), LIFO.end(), *name);
    if (found != LIFO.end()) {
      LIFO.erase(found);
      log_step("attach", ": （例外）スタック(LIFO)変更後 => [ " + written_stack());
    }
  }
  if (fallback) fallback();
}

eng::SceneObject* UpwinController::current_group() {
  eng::CallResult read = eng::read_property(*this, "Win" + currentScreen);
  // An unknown letter and a null group both give none, and the callers then skip their move.
  if (!read.done()) return nullptr;
  auto group = read.value.as<eng::Ref<eng::SceneObject>>();
  return group ? group->get() : nullptr;
}

void UpwinController::put_shown_back() {
  eng::SceneObject* show = Show.get();
  eng::SceneObject* group = current_group();
  if (show && group) attach(*show, *group, false, nullptr);
}

std::string UpwinController::written_stack() const {
  // The callers write the opening bracket. A stack of a and b gives "a", "b" ] and an empty one
  // gives "" ].
  std::string out = "\"";
  for (size_t i = 0; i < LIFO.size(); ++i) {
    if (i > 0) out += "\", \"";
    out += LIFO[i];
  }
  return out + "\" ]";
}

void UpwinController::swap_canvases() {
  eng::Canvas* windows = canvas_above(UpWindow.get());
  eng::Canvas* item = canvas_above(UpItem.get());
  // Swapping twice gives back the first order, so the push over the close-up and the matching pop
  // share this call. A missing canvas, or one shared by both roots, leaves the order alone.
  if (windows && item && windows != item) windows->swap_sorting(*item);
}

void UpwinController::show_blocker() {
  show_director_blocker(gameController.get());
}

void UpwinController::notify(Callback callback) {
  // Without a receiver the notice is dropped and the step goes on.
  if (UpwinDelegate* receiver = upwin_delegate()) (receiver->*callback)(*this);
}

}  // namespace game
