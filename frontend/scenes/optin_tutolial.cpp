// Tap hint.
#include "frontend/scenes/optin_tutolial.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_math.h"

namespace game {

// Keeps a tap hint moving and records the tap that answers it. AnimationStart() slides the hand,
// and the end of the slide starts HandsAnimation(), which waits, puts the hand back and calls
// AnimationStart() again, so the two keep each other going. A tap on the button sets
// isOptinTutolialComplete but does not itself end the loop.
void OptinTutolial::describe(eng::ClassBuilder<OptinTutolial>& c) {
  c.property("isTapStart", &OptinTutolial::isTapStart)
      .property("isOptinTutolialComplete", &OptinTutolial::isOptinTutolialComplete)
      .op("AnimationStart", &OptinTutolial::AnimationStart);
}

eng::SceneObject* OptinTutolial::hands() const {
  return object().find_child("hands");
}

void OptinTutolial::start() {
  eng::SceneObject* holder = object().find_child("Button");
  eng::Button* button = holder ? holder->get_component<eng::Button>() : nullptr;
  if (!button) {
    log().warning("OptinTutolial: no child \"Button\" with a button");
    return;
  }
  eng::Ref<OptinTutolial> self(this);
  eng::Ref<eng::Button> pressed(button);
  button->on_click.add([self, pressed] {
    if (!self || !pressed) return;
    self->isOptinTutolialComplete = true;
    pressed->interactable = false;
  });
}

void OptinTutolial::AnimationStart() {
  eng::SceneObject* hand = hands();
  if (!hand) {
    log().warning("OptinTutolial: no child \"hands\"");
    return;
  }
  eng::Ref<OptinTutolial> self(this);
  engine()
      .service<eng::TweenManager>()
      .local_move_y(*hand, kHandsTargetY, kMoveSeconds)
      .on_complete([self] {
        // A slide can end after the hint is gone or hidden. The loop then stops, and it takes a
        // new AnimationStart() to resume it.
        if (self && self->object().active_in_hierarchy()) {
          self->start_routine(self->HandsAnimation(), "HandsAnimation");
        }
      });
}

eng::Routine OptinTutolial::HandsAnimation() {
  co_await eng::wait_seconds(kPauseSeconds);
  if (eng::SceneObject* hand = hands()) eng::set_local_position(*hand, kHandsHome);
  AnimationStart();
  // First set after one 2-second slide and the 1-second pause, so about 3 seconds after the first
  // AnimationStart().
  isTapStart = true;
}

}  // namespace game
