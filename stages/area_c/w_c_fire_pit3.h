// `w_c_fire_pit3`: the cooking window, the grill net on the burning fire. Each prepared dish
// (and the pot of cold water) is put on the net; a dish raises the stage-6 script's count. Its
// own flame cycles while the window shows.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/w_item_use_common.h"
#include "stages/area_c/flame_animators.h"

namespace game {

class w_c_fire_pit3 : public w_item_use_common {
  ENGINE_CLASS(w_c_fire_pit3, w_item_use_common)

 public:
  static void describe(eng::ClassBuilder<w_c_fire_pit3>& c);

  // ---- scene
  flame_frames::Sprites Sprites;
  eng::Ref<eng::SceneObject> bacon_sandmaker;
  eng::Ref<eng::SceneObject> meat_fry_pan;
  eng::Ref<eng::SceneObject> hamaguri_water_hangou;
  eng::Ref<eng::SceneObject> salmon_gas_burner2;
  eng::Ref<eng::SceneObject> hot_water;
  // ---- injected, unread here
  eng::Ref<eng::Component> bgmManager;
  eng::Ref<eng::Component> MyFade;

  void InitTask(const std::string&) override {}
  std::string TargetItemName() override { return ""; }
  std::vector<std::string> TargetItemNames() override;
  void Skip() override {}
  void Select() override;
  void NotSelect() override;
  void Exception() override {}
  void Dependencies() override {}

  void OnShow();
  void OnHidden();
  void ActiveHotWater(bool shown);

 protected:
  void start() override;
  void update() override;

 private:
  // Adds one to `Stage6.CookCount` on "GAME"; nothing in other stages.
  void count_dish();
  FrameToggle toggle_;
};

}  // namespace game
