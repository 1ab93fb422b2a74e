// Steps the item scripts of every shape share: lookups of pages and window groups that log a
// missing object, removing carried icons by name, and the silent hand-back of an item.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "runtime/objects/item_common.h"

namespace game {

class ItemController;
class ScreenController;
class UpwinController;

namespace item_steps {

using WinType = item_common::WinType;
using ObjectList = std::vector<eng::Ref<eng::SceneObject>>;

// The object at `path` below the area's page (wherever the pager has parked it), "" for the
// page; null, with one warning "<owner>: no object <where>/<path>", when a step finds nothing.
// A warning, not an error: the restores look at every stage start for objects that some stages
// or scenes do not hold.
eng::SceneObject* page(eng::Log& log, const std::string& owner, const ScreenController* pager,
                       WinType area, const std::string& path);
// The object at `path` below the area's window group "Win" + letter.
eng::SceneObject* window(eng::Log& log, const std::string& owner, UpwinController* upwin,
                         WinType area, const std::string& path);
// Every direct child of `parent` whose name is one of `names`.
std::vector<eng::SceneObject*> children_named(eng::SceneObject* parent,
                                              const std::vector<std::string>& names);
// Every carried icon named `item` is used up, with the use sound or silently.
void remove_carried(ItemController* items, const std::string& item, bool sound);
// Null-safe activation.
void show(eng::SceneObject* object, bool shown);

}  // namespace item_steps
}  // namespace game
