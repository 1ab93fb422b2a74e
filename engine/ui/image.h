// Image: draws a sprite (or, with no sprite, a flat rectangle) tinted by its colour. The override
// sprite, when set, is drawn in place of the sprite.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace eng {

class Image : public Graphic {
  ENGINE_CLASS(Image, Graphic)

 public:
  Image() = default;
  static void describe(ClassBuilder<Image>& c);

  SpritePtr sprite;
  SpritePtr override_sprite;

  // The sprite that is drawn: the override sprite when set, else the sprite.
  const SpritePtr& active_sprite() const { return override_sprite ? override_sprite : sprite; }
};

}  // namespace eng
