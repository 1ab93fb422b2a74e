// What the object-script bases share: the deferred restore, the delete list, state keys by class
// name, consuming a dependent item, lookups of area pages and window groups by area letter, and
// re-running another object's restore. Each base exposes the helpers it offers under its own
// names; the work is done once, here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engine.h"
#include "runtime/objects/item_common.h"

namespace game {

class ItemController;
class QueryManager;
class ScreenController;
class UpwinController;

namespace object_scripts {

using WinType = item_common::WinType;
using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

// "A" ... "G".
std::string area_letter(WinType type);

// ---- deferred restore
// Runs `task` once the zoom-window stack reports `windowOK` and the item bar `isCompleteInit`:
// checked at once (so `task` may run before this returns) and then once per frame on a global
// runner of its own, which outlives the caller's object but not the scene. Waits without limit.
void start_deferred_restore(eng::Engine& engine, eng::Ref<UpwinController> upwin,
                            eng::Ref<ItemController> items, std::function<void()> task);

// ---- delete list
// Destroys every live entry; the list keeps its entries.
void dispose(const ObjectList& list);
// Entries named `src` take the name `dst`; then `rename_object`, when set, takes the name `src`.
void replace_obj(const ObjectList& list, const std::string& src, const std::string& dst,
                 eng::SceneObject* rename_object);

// ---- state keys
// The key of a window script's state: its class name with every "w_" removed.
std::string window_state_key(std::string_view class_name);

// ---- items
// Consumes (with its sound) the first icon named `item_name` found among the children of the
// ten item boxes, in box order; nothing when no box holds it.
void safety_item_use(ItemController* items, const std::string& item_name);
// Writes `state` for `name`, then `safety_item_use`.
void use_depend_item(QueryManager* query, ItemController* items, const std::string& name,
                     const std::string& state);

// ---- lookups (null when a step finds nothing)
// The scroll content of the pager's view (the first entry of `Screens`).
eng::SceneObject* pager_content(const ObjectList& screens);
// The page of the area from the pager's settings (any section).
eng::SceneObject* screen_from_settings(const ScreenController* pager, WinType type);
// The page of the area under the pager's content or, while its section is not on show, under
// the view's "Evacuation" child: stage-start restores run before the first section is laid out.
eng::SceneObject* screen_from_content(const ObjectList& screens, WinType type);
// The object at path `name` under `screen_from_content`.
eng::SceneObject* screen_object(const ObjectList& screens, WinType type, const std::string& name);
// The window group "Win" + letter, read by name from the zoom-window stack.
eng::SceneObject* window_group(UpwinController* upwin, WinType type);
// The object at path `parent_name` in the area's window group.
eng::SceneObject* reference_window(UpwinController* upwin, WinType type,
                                   const std::string& parent_name);

// ---- running other objects' restores
// The object at path `name` under the area's page (wherever it is parked): the first script
// whose public `Init` takes one text and returns normally receives `stat`; a script whose
// `Init` fails is passed over. A missing page or object does nothing.
void exec_object_init(const ObjectList& screens, WinType type, const std::string& name,
                      const std::string& stat);
// For each name, the object at that path under the area's window group (`win`) or page: every
// script with a public `InitTask` taking one text gets `InitTask` with the empty text, at once.
// A missing object is skipped; a failing `InitTask` throws out of this call.
void exec_init_after_unlock(const std::vector<std::string>& names, WinType type, bool win,
                            UpwinController* upwin, const ObjectList& screens);

}  // namespace object_scripts
}  // namespace game
