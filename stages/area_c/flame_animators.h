// The flame and lamp animators of area C and of the result window: each swaps the sprite of the
// image on its own object, every frame by elapsed time or through a "FireAnimation" cycle.
#pragma once

#include <optional>

#include "engine/reflect/class_registry.h"
#include "runtime/objects/object_script.h"
#include "stages/area_c/flame_frames.h"

namespace game {

// The campfire flames on screen C: `sprites`[0] from `timeOut`, [1] from 0.2 s, [0] again at
// 0.4 s, when the count restarts.
class c_bg_fire : public PlainObjectScript {
  ENGINE_CLASS(c_bg_fire, PlainObjectScript)

 public:
  static void describe(eng::ClassBuilder<c_bg_fire>& c);

  flame_frames::Sprites sprites;
  bool isActive = false;
  float timeOut = 0.1f;
  float timeElapsed = 0;

 protected:
  void start() override;
  void update() override;
};

class c_bg_fire2 : public c_bg_fire {
  ENGINE_CLASS(c_bg_fire2, c_bg_fire)

 public:
  static void describe(eng::ClassBuilder<c_bg_fire2>&) {}
};

// A per-frame toggle: past 0.1 s accumulated (strictly) the next sprite shows.
class FrameToggle {
 public:
  // The index shown now, or none when the step has not come; `length` 0 keeps the index.
  std::optional<size_t> step(double dt, size_t length);
  double dt = 0;
  size_t toggle = 0;
};

// The lantern's flicker on screen C: two sprites by the frame toggle, plus the two-frame
// "FireAnimation" the scene may start.
class c_lantern_animation : public eng::Behaviour {
  ENGINE_CLASS(c_lantern_animation, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<c_lantern_animation>& c);

  flame_frames::Sprites sprites{nullptr, nullptr};

  void StartFireAnimation();
  void StopFireAnimation();

 protected:
  void update() override;

 private:
  FrameToggle toggle_;
};

// The burner flame under the salmon: `Sprites` cycled one step per 0.1 s while shown.
class salmon_gas_burner2 : public eng::Behaviour {
  ENGINE_CLASS(salmon_gas_burner2, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<salmon_gas_burner2>& c);

  flame_frames::Sprites Sprites;

 protected:
  void update() override;

 private:
  FrameToggle toggle_;
};

// The result window's fire: six frames from its first frame on.
class ResultFire : public eng::Behaviour {
  ENGINE_CLASS(ResultFire, eng::Behaviour)

 public:
  static void describe(eng::ClassBuilder<ResultFire>& c);

  flame_frames::Sprites sprites;

  void StartFireAnimation();
  void StopFireAnimation();

 protected:
  void start() override { StartFireAnimation(); }
};

}  // namespace game
