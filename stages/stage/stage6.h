// `Stage6`: the stage script of stage 6, the cooking stage. Every dish laid on the campfire's net
// raises `CookCount`; the dialogue's "${replace}" becomes the dish-order phrase of that count, and
// each dish's cooking event runs its sequence: taps blocked, a short wait, a fade to dark that
// closes the cooking window, the fade back, the dish taken off the fire and the cooked dish given.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/reflect/class_registry.h"
#include "stages/stage/stage_frame.h"

namespace game {

class GameController;
class ItemController;
class SerifController;
class UpwinController;
class myFade;
class w_c_fire_pit3;

class Stage6 : public eng::Behaviour, public StageMessages<Stage6> {
  ENGINE_CLASS(Stage6, eng::Behaviour)

 public:
  static constexpr double kMoveDelay = 0.1;
  static constexpr float kCookWaitSeconds = 0.8f;
  static constexpr const char* kPlaceholder = "${replace}";
  static constexpr const char* kCookedBlock = "STAGE6_{0}品目完成";
  static constexpr const char* kAfterCookingBlock = "STAGE6_調理後";
  static constexpr const char* kGasBurner = "item_gas_burner2";

  Stage6() = default;
  static void describe(eng::ClassBuilder<Stage6>& c);

  eng::Ref<SerifController> serifController;
  eng::Ref<UpwinController> upwinController;
  eng::Ref<GameController> gameController;
  eng::Ref<ItemController> itemController;
  eng::Ref<myFade> MyFade;
  eng::Ref<eng::SceneObject> DenyScreen;
  // Found at the first frame: "UI" and its child "FadeView".
  eng::Ref<eng::SceneObject> UI;
  eng::Ref<eng::SceneObject> FadeViewObj;

  // Dishes laid on the fire; raised by the cooking window.
  int CookCount = 0;

  // The phrase that stands for "${replace}" at the count: "第1道就做" ... "最后就做", else empty.
  static std::string DishPhrase(int count);

  void ScreenOffset();
  // The director's message before a block it started shows its first line.
  void SerifShowBeginrow();
  // Stage events.
  void CookBacon();
  void CookMeat();
  void CookSalmon();
  void CookHamaguri();
  void CheckCookCount();
  void CompleteCook();
  void GetGas();
  void End1();

 protected:
  void start() override;

 private:
  // One dish: the cooking window's dish object, and the cooked item.
  struct Dish {
    eng::Ref<eng::SceneObject> w_c_fire_pit3::*dish_object;
    const char* cooked_item;
  };
  void cook(const Dish& dish);
  eng::Routine cooking(Dish dish);
  // Step 6: taps free again, the dish off the fire wherever the cooking window is, the dish given.
  void finish_cooking(const Dish& dish);
  void hide_dish_on(eng::SceneObject* holder, const Dish& dish);
};

}  // namespace game
