// Graphic.
#include "engine/ui/graphic.h"

namespace eng {

// Registers the colour and the raycast flag for scene data.
void Graphic::describe(ClassBuilder<Graphic>& c) {
  c.field("color", &Graphic::color).field("raycast_target", &Graphic::raycast_target);
}

}  // namespace eng
