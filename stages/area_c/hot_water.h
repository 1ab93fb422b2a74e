// `hot_water`: the pot of hot water on the cooking fire (stages 8 and 9). It may be taken in
// stage 9; in stage 8 the player is told it is not time yet.
#pragma once

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"

namespace game {

class GameController;
class ItemController;
class c_fire_pit;

class hot_water : public eng::Behaviour {
  ENGINE_CLASS(hot_water, eng::Behaviour)

 public:
  static constexpr const char* kItem = "item_hot_water";

  static void describe(eng::ClassBuilder<hot_water>& c);

  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<game::c_fire_pit> firePit;

 protected:
  void start() override;

 private:
  void OnClick();
};

}  // namespace game
