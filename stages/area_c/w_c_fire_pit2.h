// `w_c_fire_pit2`: the window of the burning campfire. The grill net laid on it turns the fire
// into a cooking place; it plays the fire's six-frame cycle (night frames from stage 7) and the
// fire sound while shown, and in stage 10 cross-fades with the weak fire of `w_c_fire_pit4`.
#pragma once

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"
#include "stages/area_c/flame_frames.h"

namespace game {

class Game;
class c_fire_pit;
class w_c_fire_pit4;

class w_c_fire_pit2 : public PlainObjectScript {
  ENGINE_CLASS(w_c_fire_pit2, PlainObjectScript)

 public:
  static constexpr const char* kNet = "item_net";

  static void describe(eng::ClassBuilder<w_c_fire_pit2>& c);

  // ---- injected
  eng::Ref<game::c_fire_pit> firePit;
  eng::Ref<eng::Component> bgmManager;
  // ---- scene
  flame_frames::Sprites sprites;
  flame_frames::Sprites spritesnight;
  eng::Ref<eng::SceneObject> firepit4;
  eng::SpritePtr firesprite;
  // Found at the first frame.
  eng::Ref<Game> game;
  bool isNight = false;

  void OnShow();
  void OnHidden();
  void st10FadeOut();
  void st10FadeIn();
  void StartFireAnimation();
  void StopFireAnimation();
  void FireAnimationStart() { StartFireAnimation(); }

 protected:
  void start() override;
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;

 private:
  void ItemCheck();
  w_c_fire_pit4* weak_fire() const;
};

}  // namespace game
