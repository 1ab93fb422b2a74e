// Two windows of the sink that only change their picture by the stage: the dust box
// (`w_e_dust_box`, night picture from stage 7; it takes no taps) and the notice board
// (`w_e_memo`, its second notice in stage 9 only).
#pragma once

#include <string>

#include "areas/area_object_script.h"
#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"

namespace game {

class w_e_dust_box : public AreaObjectScript {
  ENGINE_CLASS(w_e_dust_box, AreaObjectScript)

 public:
  w_e_dust_box() = default;
  static void describe(eng::ClassBuilder<w_e_dust_box>& c);

  eng::SpritePtr night_sprite;

 protected:
  void restore(const std::string& stat) override;
};

class w_e_memo : public AreaObjectScript {
  ENGINE_CLASS(w_e_memo, AreaObjectScript)

 public:
  static constexpr int kSecondNoticeStage = 9;

  w_e_memo() = default;
  static void describe(eng::ClassBuilder<w_e_memo>& c);

  eng::SpritePtr memo2sprite;

  void OnShow() {}
  void OnHidden() {}

 protected:
  void restore(const std::string& stat) override;
};

}  // namespace game
