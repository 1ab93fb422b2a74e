// The item close-up view.
#include "runtime/stage/controllers/upitem_controller.h"

#include <set>
#include <vector>

#include "engine/reflect/class_info.h"
#include "engine/ui/controls/button.h"
#include "runtime/data/main_controller.h"
#include "runtime/data/query_manager.h"
#include "runtime/stage/controllers/director_blocker.h"
#include "runtime/stage/controllers/game_controller.h"

namespace game {

void UpitemController::describe(eng::ClassBuilder<UpitemController>& c) {
  // `bind_children` matches these names against the names of the children of `UpItem`, so renaming
  // a holder on one side alone leaves its reference unset.
  c.property("Show", &UpitemController::Show)
      .property("Hiddens", &UpitemController::Hiddens)
      .property("Close", &UpitemController::Close)
      .property("currentObjectName", &UpitemController::currentObjectName)
      .op("InitItemDataSource", &UpitemController::InitItemDataSource)
      .op("open", &UpitemController::open)
      .op("close", &UpitemController::close)
      .op("rename", &UpitemController::rename);
}

// ---- set-up

void UpitemController::InitItemDataSource() {
  // The order matters: the views are gathered in "Hiddens" first, then the store is filled, then
  // the holders are bound. The close button and the action set-up below use the results.
  split_containers();
  if (queryManager) sourceStore = queryManager->GetObjectWithNone();
  bind_children();
  if (auto* button = Close ? Close->get_component<eng::Button>() : nullptr) {
    eng::Ref<UpitemController> self(this);
    button->on_click.add([self] {
      if (UpitemController* closeup = self.get()) {
        closeup->close();
        MainController::PlaySE_UI_btn(closeup->engine());
      }
    });
  }
  // Receives the address of `sourceStore`, so the store is filled before this call.
  if (Hiddens) attachActionsUpitem(Hiddens.get(), &sourceStore);
  if (UpItem) UpItem->set_active(false);
  objInit();
}

void UpitemController::split_containers() {
  eng::SceneObject* root = UpItem.get();
  eng::SceneObject* hiddens = root ? root->find_child("Hiddens") : nullptr;
  if (!hiddens) return;
  std::vector<eng::SceneObject*> containers;
  // Containers are listed before anything moves, because moving views and destroying containers
  // changes the child lists being walked.
  for (const auto& child : root->children()) {
    if (child->get_component(kSplitMarker)) containers.push_back(child.get());
  }
  // The first view of every name keeps it; later views of a taken name get their container's
  // name appended, so that no two views in "Hiddens" share a name.
  std::set<std::string> kept;
  for (eng::SceneObject* container : containers) {
    std::vector<eng::SceneObject*> views;
    for (const auto& view : container->children()) views.push_back(view.get());
    for (eng::SceneObject* view : views) {
      // The insert succeeds only for a name not yet taken. If containers A and B both hold "key",
      // A's view moves out here and B's stays behind, to become "key_B" below.
      if (kept.insert(view->name()).second) view->set_parent(hiddens);
    }
  }
  for (eng::SceneObject* container : containers) {
    // Taking child 0 each time works because `set_parent` removes it from the container, which
    // ends up empty before it is destroyed.
    while (container->child_count() > 0) {
      eng::SceneObject* view = container->child(0);
      view->set_name(view->name() + "_" + container->name());
      view->set_parent(hiddens);
    }
    container->destroy();
  }
}

void UpitemController::bind_children() {
  if (!UpItem) return;
  for (const auto& child : UpItem->children()) {
    const eng::Property* property = class_info().find_property(child->name());
    // Children that match no property, or one that cannot be set, are passed over.
    if (property && property->set)
      property->set(*this, eng::Value(eng::Ref<eng::SceneObject>(child.get())));
  }
}

void UpitemController::objInit() {
  // An empty store is only logged; the walk over "Hiddens" still takes place.
  if (sourceStore.empty()) {
    log_step("objInit", "（例外）「sourceStore」のデーターが取得できていない可能性があります。");
  }
  eng::SceneObject* hiddens = UpItem ? UpItem->find_child("Hiddens") : nullptr;
  if (!hiddens) {
    log_step("objInit", "（例外）「UpItem/Hiddens」が取得できませんでした。");
    return;
  }
  recursion(hiddens);
}

// ---- open and close

void UpitemController::open(const std::optional<std::string>& objectName) {
  if (!objectName) {
    log_step("open", "（例外）オブジェクト名がNULLです。");
    return;
  }
  // Also turns away an empty name while nothing is open, since `currentObjectName` is empty then.
  if (*objectName == currentObjectName) {
    log_step("open", "（例外）このアイテム名はすでにopenしています。");
    return;
  }
  if (!Hiddens) {
    log_step("open", "（例外）HiddensがNULLです。");
    return;
  }
  if (!Show) {
    log_step("open", "（例外）ShowがNULLです。");
    return;
  }
  show_director_blocker(gameController.get());
  // Puts the previous view back while `currentObjectName` still holds its name; the new name may
  // be set only afterwards, as `do1` finds the view by it.
  close();
  currentObjectName = *objectName;
  do1(Hiddens.get(), Show.get());
  if (UpItem) UpItem->set_active(true);
}

void UpitemController::close() {
  if (UpItem) UpItem->set_active(false);
  // The move needs the name, so it is cleared last. With nothing open, `do1` logs that and moves
  // nothing.
  do1(Show.get(), Hiddens.get());
  currentObjectName.clear();
}

// Lets one hidden view take the place of another: with "b" as `src` and "a" as `dst`, "a" becomes
// "a_backup" and "b" becomes "a". The target is renamed first so the two never share a name. Both
// must be in `Hiddens`; otherwise neither changes.
void UpitemController::rename(const std::string& src, const std::string& dst) {
  eng::SceneObject* source = Hiddens ? Hiddens->find_child(src) : nullptr;
  eng::SceneObject* target = Hiddens ? Hiddens->find_child(dst) : nullptr;
  if (!source || !target) return;
  target->set_name(dst + "_backup");
  source->set_name(dst);
}

// Moves the view named by `currentObjectName` between the holders, in either direction: `open`
// passes `Hiddens` to `Show` and `close` the reverse. A missing holder, name or view is logged and
// leaves everything in place.
void UpitemController::do1(eng::SceneObject* src, eng::SceneObject* dst) {
  if (!src || !dst) {
    log_step("do1", "（例外）「src」, または「dst」がNULLです。");
    return;
  }
  if (currentObjectName.empty()) {
    log_step("do1", "（例外・通常）currentObjectNameはNULLまたは空文字なのでスルーします。");
    return;
  }
  eng::SceneObject* view = src->find_child(currentObjectName);
  log_step("do1", "（通常）遷移元「" + src->name() + "」からオブジェクト「" + currentObjectName +
                      "」を遷移先「" + dst->name() + "」へ移します。");
  if (!view) {
    log_step("do1", "（例外）遷移元「" + src->name() + "」に指定のオブジェクト「" +
                        currentObjectName + "」が存在しません。");
    return;
  }
  view->set_parent(dst);
  // Stretched over the holder; the view keeps its own scale.
  eng::RectTransform& rect = view->rect();
  rect.anchor_min = {0, 0};
  rect.anchor_max = {1, 1};
  // The size is relative to the anchors, so with anchors at the holder's corners zero means
  // exactly the holder's size.
  rect.size_delta = {0, 0};
  rect.anchored_position = {0, 0};
  rect.pivot = {0.5f, 0.5f};
  rect.rotation = 0;
}

// ---- helpers

void UpitemController::log_step(const char* operation, const std::string& text) {
  log().debug(std::string("UpitemController/") + operation + ": " + text);
}

}  // namespace game
