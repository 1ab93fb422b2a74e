// Image.
#include "engine/ui/image.h"

namespace eng {

// Registers both sprites, so scene data can set the override too.
void Image::describe(ClassBuilder<Image>& c) {
  c.field("sprite", &Image::sprite).field("override_sprite", &Image::override_sprite);
}

}  // namespace eng
