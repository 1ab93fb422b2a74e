// The plain object script and the stand-alone pick-up.
#include "runtime/objects/object_script.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "runtime/data/query_manager.h"
#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/game_controller.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upitem_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game {

namespace scripts = object_scripts;

// Binds taps to child objects and wraps the stage controllers in small steps for object scripts.
// Lookups go through `below`, which logs a miss and answers null, and `show` and `set_raycast`
// ignore null, so calls can be chained. A missing controller makes a step do nothing or log, and
// reads fall back to zero or empty text. `PlainObjectScript` adds the deferred restore of a saved
// state, and `StandalonePickup` turns a tap on its own object into a pick-up.
void ObjectScript::describe(eng::ClassBuilder<ObjectScript>& c) {
  c.inject("itemController", &ObjectScript::itemController)
      .inject("upitemController", &ObjectScript::upitemController)
      .inject("upwinController", &ObjectScript::upwinController)
      .inject("screenController", &ObjectScript::screenController)
      .inject("QueryManager", &ObjectScript::queryManager)
      .inject("gameController", &ObjectScript::gameController)
      .inject("DenyScreen", &ObjectScript::DenyScreen)
      .property("DeleteObjects", &ObjectScript::DeleteObjects);
}

// Call it once per script: every call adds a further click listener for each tap. A target that is
// not found skips that tap only, and `own` has already logged it.
void ObjectScript::initAtari() {
  for (Tap& tap : taps()) {
    eng::SceneObject* target = own(tap.path);
    if (!target) continue;
    if (!gameController) {
      log().error(std::string(class_name()) + ": no director to bind the tap on " + target->name());
      continue;
    }
    eng::Ref<eng::Button> button = gameController->AddButton(target);
    if (!button) continue;
    // The handler may name this script; it runs only while the script lives.
    eng::Ref<ObjectScript> self(this);
    // The list from `taps` lives only as long as this loop, so the handler is moved into the
    // listener.
    button->on_click.add([self, handler = std::move(tap.handler)] {
      if (self) handler();
    });
  }
}

int ObjectScript::stage() const {
  // Without a director the stage reads as 0, so a test such as "from stage 7 on" fails.
  return gameController ? gameController->StageNo : 0;
}

std::string ObjectScript::selected() const {
  // Nothing selected gives the empty text, so a comparison with an item name is simply false.
  if (!itemController || !itemController->ItemFocusObj) return "";
  return itemController->ItemFocusObj->name();
}

void ObjectScript::consume_carried(const std::string& item) {
  if (!itemController) return;
  // Collected first: using an icon up changes the boxes' children.
  std::vector<eng::SceneObject*> icons;
  for (const eng::Ref<eng::SceneObject>& box : itemController->ItemBoxs) {
    if (!box) continue;
    // At most one icon per box is taken, the one `find_child` answers. The same item in three
    // boxes is used up three times.
    if (eng::SceneObject* icon = box->find_child(item)) icons.push_back(icon);
  }
  for (eng::SceneObject* icon : icons) itemController->ItemUsed(icon);
}

void ObjectScript::say(const std::string& block) {
  if (gameController)
    gameController->SerifShow(block);
  else
    log().error(std::string(class_name()) + ": no director for the block " + block);
}

std::string ObjectScript::state(const std::string& key) const {
  // A missing query layer reads as the empty text without a log, whereas `write` logs it.
  return queryManager ? queryManager->GetObjectData(key) : std::string();
}

void ObjectScript::write(const std::string& key, const std::string& value) {
  if (queryManager)
    queryManager->UpdObjectData(key, value);
  else
    log().error(std::string(class_name()) + ": no query layer to write " + key);
}

void ObjectScript::push(const std::string& name) {
  if (upwinController) upwinController->push(name);
}

void ObjectScript::pop() {
  if (upwinController) upwinController->pop();
}

void ObjectScript::dispose() {
  scripts::dispose(DeleteObjects);
}

// `where` serves only the log text, while `path` is resolved from `root`. An empty path answers
// `root` itself. With `where` "WinA" and path "w_box/key", a miss logs "no object WinA/w_box/key"
// after the class name.
eng::SceneObject* ObjectScript::below(eng::SceneObject* root, const std::string& where,
                                      const std::string& path) {
  if (!root) {
    log().error(std::string(class_name()) + ": no object " + where);
    return nullptr;
  }
  if (path.empty()) return root;
  eng::SceneObject* found = root->find(path);
  if (!found) log().error(std::string(class_name()) + ": no object " + where + "/" + path);
  return found;
}

eng::SceneObject* ObjectScript::own(const std::string& path) {
  return below(&object(), object().name(), path);
}

eng::SceneObject* ObjectScript::page(WinType area, const std::string& path) {
  return below(scripts::screen_from_settings(screenController.get(), area),
               "page " + scripts::area_letter(area), path);
}

eng::SceneObject* ObjectScript::window(WinType area, const std::string& path) {
  return below(scripts::window_group(upwinController.get(), area),
               "Win" + scripts::area_letter(area), path);
}

eng::SceneObject* ObjectScript::window_anywhere(WinType area, const std::string& name,
                                                const std::string& path) {
  eng::SceneObject* group = scripts::window_group(upwinController.get(), area);
  eng::SceneObject* found = group ? group->find_child(name) : nullptr;
  // The area's group is searched first, then the stack's `Show`, so a window is found in either
  // place. If both hold the name, the one in the group wins.
  if (!found && upwinController && upwinController->Show)
    found = upwinController->Show->find_child(name);
  if (!found) {
    log().error(std::string(class_name()) + ": no object Win" + scripts::area_letter(area) + "/" +
                name);
    return nullptr;
  }
  return below(found, name, path);
}

void ObjectScript::show(eng::SceneObject* object, bool shown) {
  if (object) object->set_active(shown);
}

void ObjectScript::set_raycast(eng::SceneObject* object, bool on) {
  if (!object) return;
  // Only the graphic on this very object is switched; children keep their own setting.
  if (auto* graphic = object->get_component<eng::Graphic>()) graphic->raycast_target = on;
}

void PlainObjectScript::describe(eng::ClassBuilder<PlainObjectScript>& c) {
  c.op("Init", &PlainObjectScript::Init);
}

void PlainObjectScript::Init(const std::optional<std::string>& stat) {
  // Only an absent state stops here. The empty text still reaches `restore`, so a member must
  // handle it.
  if (!stat) return;
  eng::Ref<PlainObjectScript> self(this);
  scripts::start_deferred_restore(engine(), upwinController, itemController, [self, value = *stat] {
    // The script may be gone by the time both are ready.
    if (PlainObjectScript* script = self.get()) script->restore(value);
  });
}

void StandalonePickup::describe(eng::ClassBuilder<StandalonePickup>&) {}

std::vector<ObjectScript::Tap> StandalonePickup::taps() {
  // The empty path makes `own` answer the script's own object, which therefore becomes the tap
  // target.
  return {{"", [this] { Check(); }}};
}

void StandalonePickup::start() {
  // The listener is bound before `Dependencies` runs, but `DeleteObjects` is read only when a tap
  // arrives, so the later additions still count.
  initAtari();
  Dependencies();
}

void StandalonePickup::Check() {
  // Without an item bar the tap ends before `before_get`, so neither hook runs and a member's
  // state changes there do not happen without the item.
  if (!itemController) {
    log().error(std::string(class_name()) + ": no item bar for " + item_id());
    return;
  }
  before_get();
  // The list is passed as it stands now, so objects that `before_get` adds are included. No result
  // is checked: `after_get` follows whenever this call returns.
  itemController->ItemGet(item_id(), DeleteObjects, true);
  after_get();
}

}  // namespace game
