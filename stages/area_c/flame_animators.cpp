// The flame and lamp animators.
#include "stages/area_c/flame_animators.h"

namespace game {

// Animates flames and lamps by swapping the sprite on the object's own image. The campfire,
// lantern and burner count frame time in update, the last two through FrameToggle, which says when
// to swap and to which index. The result fire, and the lantern on request, run the shared named
// routine instead, which keeps its own timing.
void c_bg_fire::describe(eng::ClassBuilder<c_bg_fire>& c) {
  c.field("sprites", &c_bg_fire::sprites)
      .field("timeOut", &c_bg_fire::timeOut)
      .property("isActive", &c_bg_fire::isActive)
      .property("timeOut", &c_bg_fire::timeOut)
      .property("timeElapsed", &c_bg_fire::timeElapsed);
}

void c_bg_fire::start() {
  isActive = true;
  PlainObjectScript::start();
}

// With timeOut at 0.1, sprite 0 shows from 0.1 s, sprite 1 from 0.2 s and sprite 0 again at 0.4 s,
// where the count returns to 0. Sprite 0 then stays until 0.2 s of the new round, so each holds
// for about 0.2 s.
void c_bg_fire::update() {
  timeElapsed += static_cast<float>(engine().time().delta_time());
  // All three in order in one frame: the last that holds wins.
  if (timeElapsed >= timeOut) flame_frames::show_sprite(object(), flame_frames::at(sprites, 0));
  if (timeElapsed >= 0.2f) flame_frames::show_sprite(object(), flame_frames::at(sprites, 1));
  if (timeElapsed >= 0.4f) {
    flame_frames::show_sprite(object(), flame_frames::at(sprites, 0));
    timeElapsed = 0;
  }
}

// Returns the index from before the advance, so the first step shows entry 0. At 0.04 s a frame
// the step comes on the third frame, at 0.12 s, and the extra 0.02 s is dropped.
std::optional<size_t> FrameToggle::step(double frame, size_t length) {
  dt += frame;
  if (dt <= flame_frames::kFrameSeconds) return std::nullopt;
  dt = 0;
  const size_t shown = toggle;
  // The test keeps an empty list from causing a division by zero; the caller's `at` then yields no
  // sprite.
  if (length > 0) toggle = (toggle + 1) % length;
  return shown;
}

void c_lantern_animation::describe(eng::ClassBuilder<c_lantern_animation>& c) {
  c.field("sprites", &c_lantern_animation::sprites)
      .op("StartFireAnimation", &c_lantern_animation::StartFireAnimation)
      .op("StopFireAnimation", &c_lantern_animation::StopFireAnimation);
}

void c_lantern_animation::update() {
  // The length is fixed at 2 whatever the list holds, so a missing entry sets an empty sprite.
  if (auto shown = toggle_.step(engine().time().delta_time(), 2))
    flame_frames::show_sprite(object(), flame_frames::at(sprites, *shown));
}

void c_lantern_animation::StartFireAnimation() {
  // The explicit return type matters: without it the lambda would return a copy, and the reference
  // read by the cycle would dangle.
  flame_frames::start(
      *this, [this]() -> const flame_frames::Sprites& { return sprites; }, 2);
}

void c_lantern_animation::StopFireAnimation() {
  flame_frames::stop(*this);
}

void salmon_gas_burner2::describe(eng::ClassBuilder<salmon_gas_burner2>& c) {
  c.field("Sprites", &salmon_gas_burner2::Sprites);
}

void salmon_gas_burner2::update() {
  if (auto shown = toggle_.step(engine().time().delta_time(), Sprites.size()))
    flame_frames::show_sprite(object(), flame_frames::at(Sprites, *shown));
}

void ResultFire::describe(eng::ClassBuilder<ResultFire>& c) {
  c.field("sprites", &ResultFire::sprites)
      .op("StartFireAnimation", &ResultFire::StartFireAnimation)
      .op("StopFireAnimation", &ResultFire::StopFireAnimation);
}

void ResultFire::StartFireAnimation() {
  flame_frames::start(
      *this, [this]() -> const flame_frames::Sprites& { return sprites; }, 6);
}

void ResultFire::StopFireAnimation() {
  flame_frames::stop(*this);
}

}  // namespace game
