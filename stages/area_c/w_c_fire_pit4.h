// `w_c_fire_pit4`: the weak fire of stage 10, faded in over the burning fire. Wood from the cut
// tree brings the strong fire back.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"
#include "stages/area_c/flame_frames.h"

namespace game {

class c_fire_pit;
class w_c_fire_pit2;

class w_c_fire_pit4 : public PlainObjectScript {
  ENGINE_CLASS(w_c_fire_pit4, PlainObjectScript)

 public:
  static constexpr const char* kWood = "item_cuttree";

  static void describe(eng::ClassBuilder<w_c_fire_pit4>& c);

  // ---- injected
  eng::Ref<game::c_fire_pit> firePit;
  eng::Ref<eng::Component> bgmManager;
  // ---- scene
  eng::Ref<w_c_fire_pit2> pit2;
  flame_frames::Sprites sprites;
  eng::Ref<eng::SceneObject> w_c_fire_pit2_obj;
  eng::SpritePtr firesprite;
  // The weak fire is up.
  bool isShow = false;

  void FirePit4_FadeIn();
  void FirePit4_FadeOut();
  void StartFireAnimation();
  void StopFireAnimation();

 protected:
  std::vector<Tap> taps() override;

 private:
  void Check();
};

}  // namespace game
