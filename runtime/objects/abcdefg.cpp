// The area-screen base: rows, triggers, tap dispatch and the state hand-over.
#include "runtime/objects/abcdefg.h"

#include "engine/reflect/dispatch.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/hint_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace {

// Wires pointer-down triggers to the objects named by a section's rows and turns each tap into the
// action its row asks for. `InitDataSource` must fill `sourceStore` first, because the tap lookup
// and the state hand-over both search it. A tap runs from `action` to `actionTask`, which finds
// the row by object name and picks a window, item or gimmick dispatch. The dispatchers call hooks
// on scripts by operation name, so a script takes part just by having the operation.
constexpr const char* kNextButton = "next";
constexpr const char* kUnlockSuffix = "_unlock";
constexpr const char* kActionWin = "Win";
constexpr const char* kActionGet = "Get";
constexpr const char* kActionGimmick = "Gimmick";

// The key of an object's row: its name without the first "w_", wherever it stands.
std::string state_key(const std::string& name) {
  std::string key = name;
  // The erased length 2 is the length of the prefix, so the two must change together. "w_box"
  // gives "box", and "a_w_b" gives "a_b".
  if (size_t at = key.find(ABCDEFG::kWindowPrefix); at != std::string::npos) key.erase(at, 2);
  return key;
}

// Copies the child list into references, so callers can run scripts that add or remove children
// without walking a list that changes under them.
std::vector<eng::Ref<eng::SceneObject>> children_of(const eng::SceneObject& parent) {
  std::vector<eng::Ref<eng::SceneObject>> out;
  for (auto& child : parent.children()) out.emplace_back(child.get());
  return out;
}

}  // namespace

void ABCDEFG::describe(eng::ClassBuilder<ABCDEFG>& c) {
  c.inject("gameController", &ABCDEFG::gameController)
      .inject("itemController", &ABCDEFG::itemController)
      .inject("hintController", &ABCDEFG::hintController)
      .inject("upwinController", &ABCDEFG::upwinController)
      .inject("upitemController", &ABCDEFG::upitemController)
      .inject("screenController", &ABCDEFG::screenController)
      .inject("Screens", &ABCDEFG::Screens)
      .inject("UpWindow", &ABCDEFG::UpWindow)
      .inject("UpItem", &ABCDEFG::UpItem)
      .inject("QueryManager", &ABCDEFG::queryManager)
      .inject("RainPrefab2D", &ABCDEFG::RainPrefab2D)
      .property("isCompleteStart", &ABCDEFG::isCompleteStart)
      .op("OnShowScreen", &ABCDEFG::OnShowScreen)
      .op("NextSection", &ABCDEFG::NextSection)
      .op("NextRow", &ABCDEFG::NextRow)
      .op("ShouldMove", &ABCDEFG::ShouldMove)
      .op("OnAttachScript", &ABCDEFG::OnAttachScript)
      .op("objInit", &ABCDEFG::objInit)
      .op("OnBackEvent", &ABCDEFG::OnBackEvent)
      .op("InitDataSource", &ABCDEFG::InitDataSource);
}

// ---- start step

void ABCDEFG::start() {
  isCompleteStart = false;
  eng::SceneObject* next = object().find_child(kNextButton);
  if (auto* button = next ? next->get_component<eng::Button>() : nullptr) {
    eng::Ref<ABCDEFG> self(this);
    button->on_click.add([self] {
      ABCDEFG* screen = self.get();
      // The target is worked out at press time and only once `ShouldMove` agrees, so it follows
      // the screen's state at that moment.
      if (!screen || !screen->ShouldMove()) return;
      const int section = screen->NextSection();
      const int row = screen->NextRow();
      screen->screenController->SwitchScreen(section, row);
    });
  }
  // The callback runs while `isCompleteStart` is still false; code in it that reads the flag sees
  // an unfinished start.
  if (onCompleteStart) onCompleteStart();
  isCompleteStart = true;
}

// ---- rows and triggers

void ABCDEFG::InitDataSource() {
  const std::string& section = class_name();
  // The class name is the key of the rows and also part of the path in `window_group`, so renaming
  // a class means changing both the data and the scene.
  sourceStore = queryManager->GetObjectWithSection(section);
  attachActions(&object(), &sourceStore);
  attachActions(window_group(), &sourceStore, kWindowPrefix);
  objInit();
}

// Null when `UpWindow` is not set or holds no group for this class; both callers accept that and
// skip the windows.
eng::SceneObject* ABCDEFG::window_group() const {
  eng::SceneObject* root = UpWindow.get();
  return root ? root->find("Hiddens/Win" + class_name()) : nullptr;
}

// With duplicate names the first row wins. The pointer leads into `sourceStore`, so it must not be
// kept past a reload of the rows.
const ObjectDataSource* ABCDEFG::row_named(const std::string& name) const {
  for (const auto& row : sourceStore) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// Rows with no object under `parent` are skipped. The callback checks its reference at tap time,
// so a trigger that outlives the screen does nothing.
void ABCDEFG::attachActions(eng::SceneObject* parent, const Rows* rows) {
  if (!parent || !rows) return;
  eng::Ref<ABCDEFG> self(this);
  for (const auto& row : *rows) {
    if (eng::SceneObject* child = parent->find(row.name)) {
      attachTrigger(*child, [self](eng::PointerEventData& data) {
        if (ABCDEFG* screen = self.get()) screen->action(data);
      });
    }
  }
}

// Wires the parts inside windows, not the windows themselves. With prefix "w_", row "box" gives
// the base "w_box", and each entry of `SUFIXLIST` is added to it to form a window name. Within a
// window found, parts are looked up from the full row list, so a part may have a row of its own.
void ABCDEFG::attachActions(eng::SceneObject* parent, const Rows* rows, const std::string& prefix) {
  if (!parent || !rows) return;
  eng::Ref<ABCDEFG> self(this);
  for (const auto& row : *rows) {
    const std::string base = prefix + row.name;
    for (const std::string& suffix : SUFIXLIST) {
      eng::SceneObject* window = parent->find(base + suffix);
      if (!window) continue;
      for (const auto& part : *rows) {
        if (eng::SceneObject* child = window->find(part.name)) {
          attachTrigger(*child, [self](eng::PointerEventData& data) {
            if (ABCDEFG* screen = self.get()) screen->action(data);
          });
        }
      }
    }
  }
}

// Wires item views: a "Get" row may have one under its own name and one with "_unlock" added.
// Children are matched through `row_named`, which searches `sourceStore` rather than `rows`, so
// the store must already be filled.
void ABCDEFG::attachActionsUpitem(eng::SceneObject* parent, const Rows* rows) {
  if (!parent || !rows) return;
  eng::Ref<ABCDEFG> self(this);
  for (const auto& row : *rows) {
    if (row.action_data != kActionGet) continue;
    for (const std::string& name : {row.name, row.name + kUnlockSuffix}) {
      eng::SceneObject* view = parent->find(name);
      if (!view) continue;
      for (const auto& child : children_of(*view)) {
        if (!row_named(child->name())) continue;
        attachTrigger(*child, [self](eng::PointerEventData& data) {
          if (ABCDEFG* screen = self.get()) screen->action(data);
        });
      }
    }
  }
}

// Does not look for an earlier trigger: wiring the same child twice registers the callback twice.
void ABCDEFG::attachTrigger(eng::SceneObject& child,
                            std::function<void(eng::PointerEventData&)> callback) {
  child.add_component<eng::EventTrigger>().add(eng::PointerEventKind::kPointerDown,
                                               std::move(callback));
}

void ABCDEFG::action(eng::PointerEventData& data) {
  actionTask(data.hit.get());
}

// ---- tap dispatch

void ABCDEFG::actionTask(eng::SceneObject* obj) {
  if (!obj) return;
  const ObjectDataSource* row = row_named(obj->name());
  if (!row) return;
  if (row->name == kCodeLockRow && queryManager->GetObjectData(kCodeLockRow) == "OPEN") {
    // An opened code lock answers as the row "a_window"; the stand-in object carries no script
    // and is not needed after the dispatch.
    eng::SceneObject& stand_in = engine().create_object(kCodeLockOpenRow);
    actionTask(&stand_in);
    engine().destroy(stand_in);
    return;
  }
  const std::string& action = row->action_data;
  if (action == kActionWin) {
    dispatch_win(*obj);
  } else if (action == kActionGet) {
    dispatch_get(*obj);
  } else if (action == kActionGimmick) {
    dispatch_gimmick(*obj);
  }
  // "Use" is answered by the object's own item-use button; "SwitchScreen" and any other word do
  // nothing on a tap.
}

void ABCDEFG::dispatch_win(eng::SceneObject& obj) {
  // Copied before the hooks run, so nothing they do to the object changes which window opens.
  const std::string name = obj.name();
  if (!prepareTask(obj, "PrepareTask")) return;
  std::optional<bool> open = CheckExec(obj, "CheckExec");
  if (open && *open) upwinController->push(name, kWindowPrefix);
}

// Asks the scripts one after another, in component order, and gives the item only after the last
// one. A refusal or failure returns before `ItemGet`, but any `OptionalTask` already run by an
// earlier script is not undone.
void ABCDEFG::dispatch_get(eng::SceneObject& obj) {
  std::vector<eng::Ref<eng::Component>> scripts;
  for (auto& c : obj.components()) scripts.emplace_back(c.get());
  ItemController::ObjectList delete_list;
  for (auto& ref : scripts) {
    eng::Component* script = ref.get();
    if (!script) continue;
    if (eng::has_operation(*script, "ShouldTask")) {
      eng::CallResult asked = eng::call(*script, "ShouldTask");
      std::optional<bool> answer = asked.done() ? asked.value.as<bool>() : std::nullopt;
      if (!answer)
        return log_hook_failure(obj, "ShouldTask", asked.done() ? "no flag answered" : asked.error);
      // A refusal is a normal answer, so it ends the tap without a log entry.
      if (!*answer) return;
    }
    auto read_list = [&](eng::Component& from) {
      eng::CallResult list = eng::read_property(from, "DeleteObjects");
      // The second spelling is tried only when the first property does not exist; a failed read is
      // returned as it is.
      if (list.status == eng::CallStatus::kNoSuchOperation)
        list = eng::read_property(from, "Delobjctes");
      return list;
    };
    auto take_list = [&](const eng::CallResult& list) {
      // The last script with a list decides; a value that is no list of objects means none.
      auto objects = list.value.kind() == eng::Value::Kind::kList
                         ? list.value.as<ItemController::ObjectList>()
                         : std::nullopt;
      delete_list = objects.value_or(ItemController::ObjectList{});
    };
    eng::CallResult list = read_list(*script);
    // Having neither property is fine and leaves the list of an earlier script in place; only a
    // read that fails ends the tap.
    if (list.status == eng::CallStatus::kFailed)
      return log_hook_failure(obj, "DeleteObjects", list.error);
    if (list.done()) take_list(list);
    if (eng::has_operation(*script, "OptionalTask")) {
      eng::CallResult done = eng::call(*script, "OptionalTask");
      if (!done.done()) return log_hook_failure(obj, "OptionalTask", done.error);
      // The list read is the script's own list: what `OptionalTask` added to it is destroyed too.
      if (list.done()) {
        eng::CallResult again = read_list(*script);
        // If this second read does not succeed, the list taken before `OptionalTask` stands.
        if (again.done()) take_list(again);
      }
    }
  }
  // Destruction is deferred to the end of the frame, so the object is still there.
  itemController->ItemGet(&obj, delete_list, true);
}

void ABCDEFG::dispatch_gimmick(eng::SceneObject& obj) {
  const std::string name = obj.name();
  // The push comes first because the window is then looked for under "Show": a tap on "clock"
  // looks for "Show/w_clock". `Gimmick` is called on that window, not on the tapped object.
  upwinController->push(name, kWindowPrefix);
  eng::SceneObject* root = UpWindow.get();
  eng::SceneObject* shown =
      root ? root->find("Show/" + std::string(kWindowPrefix) + name) : nullptr;
  if (!shown) return;
  eng::CallResult result = eng::call_first(*shown, "Gimmick");
  // A window without a `Gimmick` operation is normal and is not logged.
  if (result.status != eng::CallStatus::kDone &&
      result.status != eng::CallStatus::kNoSuchOperation) {
    log_hook_failure(*shown, "Gimmick", result.error);
  }
}

bool ABCDEFG::prepareTask(eng::SceneObject& obj, const std::string& method) {
  // Sending stops at the first failure, so the front entry is the one that ended it.
  eng::SendResult sent = eng::send_to_all(obj, method, {}, eng::OnFailure::kStop);
  if (sent.failures.empty()) return true;
  log_hook_failure(obj, method, sent.failures.front().error);
  return false;
}

// Has three outcomes: true when no script offers the operation, the script's own flag when it
// answers one, and empty when the call fails or answers something else. The empty case is already
// logged here, so the caller just stops.
std::optional<bool> ABCDEFG::CheckExec(eng::SceneObject& obj, const std::string& method) {
  eng::CallResult result = eng::call_first(obj, method);
  if (result.status == eng::CallStatus::kNoSuchOperation) return true;
  std::optional<bool> answer = result.done() ? result.value.as<bool>() : std::nullopt;
  if (!answer) log_hook_failure(obj, method, result.done() ? "no flag answered" : result.error);
  return answer;
}

void ABCDEFG::log_hook_failure(const eng::SceneObject& obj, const std::string& hook,
                               const std::string& why) {
  log().error(class_name() + ": " + hook + " on \"" + obj.name() +
              "\" failed, the tap ends: " + why);
}

// ---- state hand-over

void ABCDEFG::objInit() {
  // Hands out the states held in `sourceStore`; calling `objInit` on its own does not load them
  // again.
  recursion(&object());
  if (eng::SceneObject* group = window_group()) recursion(group);
}

void ABCDEFG::recursion(eng::SceneObject* parent) {
  if (!parent) return;
  for (const auto& ref : children_of(*parent)) {
    eng::SceneObject* child = ref.get();
    if (!child) continue;
    // The key drops the prefix, so the window "w_box" receives the state of row "box", just as the
    // object "box" does.
    if (const ObjectDataSource* row = row_named(state_key(child->name()))) {
      eng::SendResult sent = eng::send_to_all(*child, "Init", {row->stat});
      // Unlike a failed tap hook, a failed `Init` is only a warning and the walk goes on.
      for (const auto& failure : sent.failures) {
        log().warning(class_name() + ": Init on \"" + child->name() +
                      "\" failed: " + failure.error);
      }
    }
    // Runs after the child's own `Init`, so children added there are reached too, and also for a
    // child without a row, since deeper objects may have one.
    if (child->child_count() > 0) recursion(child);
  }
}

}  // namespace game
