// `Stage4`: the stage script of stage 4, the campfire. Its stage events open the firewood's
// close-up, give the chopsticks found in it, and clear the stage with the lit fire left visible
// behind the result.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class ItemController;
class SerifController;
class UpitemController;

class Stage4 : public eng::Behaviour, public StageMessages<Stage4> {
  ENGINE_CLASS(Stage4, eng::Behaviour)

 public:
  static constexpr const char* kFirewood = "item_firewood2";
  static constexpr const char* kChopsticks = "item_hashi";
  static constexpr const char* kChopsticksBlock = "STAGE4_お箸入手";
  static constexpr const char* kChopsticksView = "UpItem/UpItem/Show/item_firewood2/hashi";
  static constexpr const char* kFirePitWindow = "UPWindow/UpWindow/Show/w_c_fire_pit";

  Stage4() = default;
  static void describe(eng::ClassBuilder<Stage4>& c);

  eng::Ref<UpitemController> upitemController;
  eng::Ref<ItemController> itemController;
  eng::Ref<GameController> gameController;
  // Taken from the stage root at the first frame.
  eng::Ref<SerifController> serifController;
  // Destroyed after the chopsticks are taken; empty.
  std::vector<eng::Ref<eng::SceneObject>> DeleteObjects;

  void ScreenOffset() {}
  // Stage events.
  void End1();
  void Event1();
  void EventGetItemHashi();
  void End2();

 protected:
  void start() override;
};

}  // namespace game
