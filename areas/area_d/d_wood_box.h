// The wood box in the kitchen. `w_d_wood_box`, its window, opens the box's lock and shows the box
// open, in the window and on the page, once it is ("OPEN"). `d_wood_box_open`, the opened box's
// picture on the page, keeps its night picture on every frame from stage 7.
#pragma once

#include <string>
#include <vector>

#include "areas/area_object_script.h"
#include "engine/assets/sprite.h"
#include "engine/reflect/class_registry.h"

namespace eng {
class Image;
}

namespace game {

class w_d_wood_box : public AreaObjectScript {
  ENGINE_CLASS(w_d_wood_box, AreaObjectScript)

 public:
  static constexpr const char* kLockWindow = "w_d_wood_box_inputbox";

  w_d_wood_box() = default;
  static void describe(eng::ClassBuilder<w_d_wood_box>&) {}

 protected:
  std::vector<Tap> taps() override;
  void restore(const std::string& stat) override;
};

class d_wood_box_open : public ObjectScript {
  ENGINE_CLASS(d_wood_box_open, ObjectScript)

 public:
  d_wood_box_open() = default;
  static void describe(eng::ClassBuilder<d_wood_box_open>& c);

  eng::SpritePtr NightSprite;
  // Cached on the first frame.
  eng::Ref<eng::Image> Image;

 protected:
  void start() override;
  void update() override;
};

}  // namespace game
