// The plain scripts of the car's back (area A): the briefcase, the three parts the open trunk
// hides in stage 2, and the opened trunk, whose look follows the stage.
#pragma once

#include "engine/assets/sprite.h"
#include "runtime/objects/object_script.h"

namespace game {

// How the opened trunk looks at a stage start; the scene's layout (closed) where `open` is false.
struct TrunkLook {
  bool open = false;        // the opened trunk shown, without the tarp box
  bool inner_open = false;  // the inner part open; keyhole, sticker and spare tyre hidden
};
TrunkLook trunk_look(int stage);

// The briefcase: a tap on its "atari" opens the briefcase's code lock.
class a_briefcase : public PlainObjectScript {
  ENGINE_CLASS(a_briefcase, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<a_briefcase>& c);
  void OnShow() {}
  void OnHidden() {}

 protected:
  std::vector<Tap> taps() override;
};

// A part of the car's back that the open trunk covers in stage 2.
class a_trunk_cover_part : public PlainObjectScript {
  ENGINE_CLASS(a_trunk_cover_part, PlainObjectScript)

 protected:
  a_trunk_cover_part() = default;
  void restore(const std::string& stat) override;
};

class a_car_sticker : public a_trunk_cover_part {
  ENGINE_CLASS(a_car_sticker, a_trunk_cover_part)
};
class a_spare_tire : public a_trunk_cover_part {
  ENGINE_CLASS(a_spare_tire, a_trunk_cover_part)
};
class a_trunk_keyhole : public a_trunk_cover_part {
  ENGINE_CLASS(a_trunk_keyhole, a_trunk_cover_part)
};

// The opened trunk.
class a_trunk_open : public PlainObjectScript {
  ENGINE_CLASS(a_trunk_open, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<a_trunk_open>& c);

  eng::SpritePtr NightSprite;

 protected:
  void start() override;
  void restore(const std::string& stat) override;
};

}  // namespace game
