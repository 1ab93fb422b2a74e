// `w_c_fire_pit`: the window of the unlit fire pit (stage 4). The firewood bundle is laid on it
// once the chopsticks are out of it, the gas burner lights it: the window gives way to the
// burning fire and the stage's clear picture fades in.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"

namespace game {

class w_c_fire_pit : public PlainObjectScript {
  ENGINE_CLASS(w_c_fire_pit, PlainObjectScript)

 public:
  static constexpr const char* kFirewood = "item_firewood2";
  static constexpr const char* kBurner = "item_gas_burner";
  static constexpr const char* kSplinterBlock = "STAGE4_ささくれ";
  static constexpr const char* kLitBlock = "STAGE4_焚き火On";

  static void describe(eng::ClassBuilder<w_c_fire_pit>& c);

  // The object of the burning-fire window.
  eng::Ref<eng::SceneObject> w_c_fire_pit2obj;
  // Found at the first frame.
  eng::Ref<eng::SceneObject> c_fire_pit;
  eng::Ref<eng::SceneObject> stage4_clear_bg;
  // The chopsticks have been taken out of the firewood.
  bool isHasiGet = false;

 protected:
  void start() override;
  std::vector<Tap> taps() override;

 private:
  void Check();
  void Check2();
};

}  // namespace game
