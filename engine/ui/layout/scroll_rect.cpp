// Scroll view marker.
#include "engine/ui/layout/scroll_rect.h"

#include "engine/core/scene_object.h"

namespace eng {

// Registers the content and viewport references and the axis flags for scene data; velocity is not
// registered, so it is run-time state.
void ScrollRect::describe(ClassBuilder<ScrollRect>& c) {
  c.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical);
}

}  // namespace eng
