// Widget class registration.
#include "engine/ui/register_ui.h"

#include "engine/audio/audio_source.h"
#include "engine/reflect/class_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/event_trigger.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/typewriter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/scroll_rect.h"
#include "engine/ui/text.h"

namespace eng {

// Adds the canvas, graphic, control, layout, animation and audio component classes to the given
// registry, with one add call per class. The list is kept by hand: a new widget class needs its
// own include and its own line here before this function makes it known to the registry.
void register_ui_classes(ClassRegistry& registry) {
  registry.add<Canvas>();
  registry.add<CanvasGroup>();
  registry.add<Image>();
  registry.add<Text>();
  registry.add<Button>();
  registry.add<Toggle>();
  registry.add<InputField>();
  registry.add<EventTrigger>();
  registry.add<ScrollRect>();
  registry.add<GridLayoutGroup>();
  registry.add<LayoutElement>();
  registry.add<Animator>();
  registry.add<Typewriter>();
  registry.add<AudioSource>();
}

}  // namespace eng
