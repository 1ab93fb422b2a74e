// Shared steps of the item scripts.
#include "areas/items/item_script_steps.h"

#include "runtime/objects/object_script_helpers.h"
#include "runtime/stage/controllers/item_controller.h"
#include "runtime/stage/controllers/screen_controller.h"
#include "runtime/stage/controllers/upwin_controller.h"

namespace game::item_steps {

namespace scripts = object_scripts;

namespace {
// Gives the item scripts forgiving lookups and small scene steps. page and window each find the
// root for an area and pass it to below, which follows the path and logs one warning if something
// is absent. The null that results can go straight into show or children_named, so callers need no
// check of their own.
eng::SceneObject* below(eng::Log& log, const std::string& owner, eng::SceneObject* root,
                        const std::string& where, const std::string& path) {
  if (!root) {
    log.warning(owner + ": no object " + where);
    return nullptr;
  }
  // An empty path asks for the root itself, so no search is made.
  if (path.empty()) return root;
  eng::SceneObject* found = root->find(path);
  // With owner item_totte, where WinE and path w_e_shink, the text is "item_totte: no object
  // WinE/w_e_shink".
  if (!found) log.warning(owner + ": no object " + where + "/" + path);
  return found;
}
}  // namespace

eng::SceneObject* page(eng::Log& log, const std::string& owner, const ScreenController* pager,
                       WinType area, const std::string& path) {
  return below(log, owner, scripts::screen_from_settings(pager, area),
               "page " + scripts::area_letter(area), path);
}

eng::SceneObject* window(eng::Log& log, const std::string& owner, UpwinController* upwin,
                         WinType area, const std::string& path) {
  return below(log, owner, scripts::window_group(upwin, area), "Win" + scripts::area_letter(area),
               path);
}

std::vector<eng::SceneObject*> children_named(eng::SceneObject* parent,
                                              const std::vector<std::string>& names) {
  std::vector<eng::SceneObject*> found;
  // A null parent gives an empty list, so a caller's loop simply does not run.
  if (!parent) return found;
  for (const auto& owned : parent->children()) {
    eng::SceneObject* child = owned.get();
    for (const std::string& name : names) {
      if (child->name() == name) {
        found.push_back(child);
        // One match is enough; without the break, a name listed twice would add the same child
        // twice.
        break;
      }
    }
  }
  return found;
}

void remove_carried(ItemController* items, const std::string& item, bool sound) {
  if (!items) return;
  // Collected first: using an icon up changes the boxes' children.
  std::vector<eng::SceneObject*> icons;
  for (const eng::Ref<eng::SceneObject>& box : items->ItemBoxs) {
    if (!box) continue;
    for (const auto& owned : box->children()) {
      eng::SceneObject* child = owned.get();
      // Only direct children of a box are compared, and several icons with the same name are all
      // collected.
      if (child->name() == item) icons.push_back(child);
    }
  }
  // The sound flag goes along with each icon, so two matching icons mean two ItemUsed calls with
  // the same flag.
  for (eng::SceneObject* icon : icons) items->ItemUsed(icon, sound);
}

void show(eng::SceneObject* object, bool shown) {
  if (object) object->set_active(shown);
}

}  // namespace game::item_steps
