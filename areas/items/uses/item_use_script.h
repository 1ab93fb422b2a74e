// `ItemUseScript`: the shape of the item use scripts on the close-up views. A script names its
// recipes (the partner the player selects before tapping the view, the states written, the
// dish received) and its restore (objects collected, then the rule by state); the base of
// every use script decides when they run.
#pragma once

#include <string>
#include <vector>

#include "runtime/objects/w_item_use_common.h"

namespace game {

class ItemUseScript : public w_item_use_common {
  ENGINE_CLASS(ItemUseScript, w_item_use_common)

 public:
  // The partner selected on this view, the state written for it, then for this item, and the
  // dish received; `parallel` drives both halves of the clam dish to "USED" before it is
  // received; `used_after` are written "USED" once it is.
  struct Recipe {
    std::string partner;
    std::string result;
    std::string partner_state = "USED";
    std::string own_state = "USED";
    bool parallel = false;
    std::vector<std::string> used_after = {};
  };

  std::string TargetItemName() override;
  std::vector<std::string> TargetItemNames() override;
  void Select() override;
  void Skip() override {}
  void NotSelect() override {}
  void Exception() override {}
  void Dependencies() override {}
  void InitTask(const std::string& stat) override {
    collect();
    apply(stat);
  }

 protected:
  // Which check a tap runs: one partner consumed, one of several consumed, or one kept.
  enum class CheckKind { kOne, kSeveral, kKept };

  ItemUseScript() = default;

  virtual std::vector<Recipe> recipes() const { return {}; }
  virtual CheckKind check_kind() const { return CheckKind::kOne; }
  // The view gets a button on its first frame (when it has none).
  virtual bool adds_button() const { return false; }
  virtual void collect() {}
  virtual void apply(const std::string& stat) { standard(stat); }

  void start() override;

  // "USED" destroys the list (the view included); "AVAILABLE" puts the item back with it.
  void standard(const std::string& stat);
  void give_back();
  // The view leaves the list, so a later destruction of the list keeps it.
  void keep_view();
  // The item received with its line, sound and close-up.
  void receive(const std::string& item);
  void say(const std::string& block);
  int stage() const;
  std::string state(const std::string& key) const;

  // Lookups that log a missing object and answer null; `add` appends a found one.
  eng::SceneObject* page_object(WinType area, const std::string& path = "");
  eng::SceneObject* window_object(WinType area, const std::string& path);
  void add(eng::SceneObject* object);
  // The page child named like this script and the object that the pick-up script on it keeps in
  // its field `field` (read by name).
  void add_pickup_with(WinType area, const std::string& field);
  // The child named like this script in each of the area's windows.
  void add_window_items(WinType area, const std::vector<std::string>& windows);
};

}  // namespace game
