// Flame pictures: sprite swaps, the fire cycle and the fades.
#include "stages/area_c/flame_frames.h"

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "frontend/ui/my_fade.h"

namespace game::flame_frames {

// Puts sprites on an object's image, repeats a list of them as a named routine and sets up fades.
// `start` clears the host's routine of the shared name before launching `cycle`, which runs until
// it is stopped or its object is gone. `fade` only configures the object's `myFade` and leaves the
// stepping to it.
void show_sprite(eng::SceneObject& object, const eng::SpritePtr& sprite) {
  if (auto* image = object.get_component<eng::Image>()) image->sprite = sprite;
}

eng::SpritePtr at(const Sprites& list, size_t i) {
  return i < list.size() ? list[i] : nullptr;
}

eng::Routine cycle(eng::Ref<eng::SceneObject> object, std::function<const Sprites&()> frames,
                   size_t count) {
  for (;;) {
    // The list is chosen once per cycle: a change of look shows from the next cycle.
    const Sprites chosen = frames();
    // `count` must be above 0: the only wait is inside this loop, so with 0 the outer loop would
    // spin without ever yielding.
    for (size_t k = 0; k < count; ++k) {
      // Checked before each frame because the object may go away during the wait.
      if (!object) co_return;
      show_sprite(*object, at(chosen, k));
      co_await eng::wait_seconds(kFrameSeconds);
    }
  }
}

void start(eng::Behaviour& host, std::function<const Sprites&()> frames, size_t count) {
  host.stop_routine(kRoutine);
  host.start_routine(cycle(eng::Ref<eng::SceneObject>(&host.object()), std::move(frames), count),
                     kRoutine);
}

void stop(eng::Behaviour& host) {
  host.stop_routine(kRoutine);
}

void fade(eng::SceneObject& object, bool in, std::function<void()> done) {
  auto* fader = object.get_component<myFade>();
  if (!fader) fader = &object.add_component<myFade>();
  if (auto* image = object.get_component<eng::Image>()) {
    fader->red = image->color.r;
    fader->green = image->color.g;
    fader->blue = image->color.b;
    fader->alfa = image->color.a;
  }
  fader->speed = 0.01f;
  fader->fadechain = true;
  fader->isFadeIn = in;
  fader->isFadeOut = !in;
  fader->ismyFadeEnd = false;
  // The callback of the other direction is cleared, so a reused fader keeps no action from an
  // earlier fade.
  fader->onCompleteFadeIn = in ? done : nullptr;
  fader->onCompleteFadeOut = in ? nullptr : std::move(done);
}

}  // namespace game::flame_frames
