// `get_ingredients`: the cooler box's food for stage 6, handed out one tap at a time: each tap
// gives the next ingredient not yet taken, with the first food piece still lying beside it.
// `ingredient_piece`: a food piece, a stand-alone pick-up whose delete list holds the piece.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/item_common.h"
#include "runtime/objects/object_script.h"

namespace game {

class get_ingredients : public item_common {
  ENGINE_CLASS(get_ingredients, item_common)

 public:
  // name, state, piece.
  using Entry = std::tuple<std::string, std::string, eng::Ref<eng::SceneObject>>;

  static void describe(eng::ClassBuilder<get_ingredients>& c);

  const std::vector<std::string> ItemNames{"item_bacon", "item_salmon", "item_hamaguri",
                                           "item_meat", "item_water"};
  const std::vector<std::string> StateId{"AVAILABLE", "USED"};
  std::vector<Entry> KVStore;

  // The tap.
  void OnAction();
  // After the stage start's replay: the pieces of ingredients already taken are removed, so
  // a taken ingredient never lies in the box twice.
  void InitTask(const std::string& stat) override;

  // The sibling pieces (names containing "ingredient", the own object aside), in child order.
  std::vector<eng::SceneObject*> pieces() const;
  void ReloadKVStore();

 protected:
  void start() override { ReloadKVStore(); }

 private:
  bool taken(const std::string& state) const;
  bool TemochiCheck();
};

class ingredient_piece : public StandalonePickup {
  ENGINE_CLASS(ingredient_piece, StandalonePickup)

 public:
  static constexpr const char* kSuffix = "_ingredient";
  static void describe(eng::ClassBuilder<ingredient_piece>&) {}

 protected:
  // The piece's name without "_ingredient".
  std::string item_id() const override;
};

}  // namespace game
