// What the flame and lamp pictures share: the sprite of the image on an object, the six- and
// two-frame "FireAnimation" cycles, and the frame-counting fades of the campfire windows.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/engine.h"

namespace game {

namespace flame_frames {

using Sprites = std::vector<eng::SpritePtr>;

// The routine name the campfire windows, the lantern and the result fire start and stop.
inline constexpr const char* kRoutine = "FireAnimation";
inline constexpr double kFrameSeconds = 0.1;

// The image on `object` shows `sprite`; nothing without an image.
void show_sprite(eng::SceneObject& object, const eng::SpritePtr& sprite);
// Entry i of the list, or none past its end.
eng::SpritePtr at(const Sprites& list, size_t i);

// Frames 0 .. count-1 of the list chosen at the start of each cycle, 0.1 s each, for as long as
// the routine runs; stopping it by name keeps the last frame shown.
eng::Routine cycle(eng::Ref<eng::SceneObject> object, std::function<const Sprites&()> frames,
                   size_t count);
// Restarts the host's cycle from frame 0, so a second start never runs two cycles at once.
void start(eng::Behaviour& host, std::function<const Sprites&()> frames, size_t count);
void stop(eng::Behaviour& host);

// A `myFade` on the object's image, 0.01 alpha per frame from the image's alpha now, with an
// action at its end (the fader of the object is reused).
void fade(eng::SceneObject& object, bool in, std::function<void()> done);

}  // namespace flame_frames
}  // namespace game
