// `ItemRestore`: the shape of the item restore scripts. Each script is named by its item id (its
// state key, icon and close-up view) and brings the scene and the item bar into line with the
// saved state at a stage start: it collects the objects that stand for the item in the world
// into `Delobjctes`, then applies its rule. The standard rule: "USED" destroys the list,
// "AVAILABLE" puts the item back silently (the list destroyed with it), any other state keeps
// everything so the item can still be picked up.
#pragma once

#include <string>
#include <vector>

#include "runtime/objects/item_common.h"

namespace game {

class ItemRestore : public item_common {
  ENGINE_CLASS(ItemRestore, item_common)

 public:
  void InitTask(const std::string& stat) override {
    collect();
    apply(stat);
  }

 protected:
  ItemRestore() = default;

  // Fills the delete list; nothing by default (the scene's list only).
  virtual void collect() {}
  // The rule by state; the standard one by default.
  virtual void apply(const std::string& stat) { standard(stat); }

  void standard(const std::string& stat);
  // The item back into the bar without line, sound or close-up; `with_list` hands the delete
  // list to the bar (destroyed there), then the list is destroyed.
  void give_back(bool with_list = true);

  int stage() const;
  std::string state(const std::string& key) const;
  void write(const std::string& key, const std::string& value);

  // Lookups that log a missing object and answer null.
  eng::SceneObject* page_object(WinType area, const std::string& path = "");
  eng::SceneObject* window_object(WinType area, const std::string& path);
  // Appends the object when there is one.
  void add(eng::SceneObject* object);
  void add_children_named(eng::SceneObject* parent, const std::vector<std::string>& names);
  // The page child named like this script.
  void add_page_item(WinType area);
  // The child named like this script of the window at `window` in the area's group.
  void add_window_item(WinType area, const std::string& window);
};

}  // namespace game
