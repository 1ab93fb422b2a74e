// The flame and lamp animators on a bare engine with a stepped clock.
#include "stages/area_c/flame_animators.h"

#include <gtest/gtest.h>

#include "engine/assets/sprites.h"
#include "engine/ui/image.h"
#include "frontend/register_frontend.h"
#include "runtime/register_runtime.h"
#include "stages/area_c/w_c_fire_pit2.h"
#include "stages/register_stages.h"
#include "tests/support/engine_fixture.h"

namespace areac {
namespace {

class FlameTest : public testsupport::EngineTest {
 protected:
  FlameTest() {
    game::register_runtime_classes(engine.registry());
    game::register_stages_classes(engine.registry());
    game::register_frontend_classes(engine.registry());
    for (int i = 0; i < 6; ++i)
      frames_.push_back(engine.service<eng::Sprites>().sprite("f" + std::to_string(i)));
    night_ = {engine.service<eng::Sprites>().sprite("n0")};
    for (int i = 1; i < 6; ++i)
      night_.push_back(engine.service<eng::Sprites>().sprite("n" + std::to_string(i)));
  }
  template <typename T>
  T& make() {
    eng::SceneObject& object = engine.create_object("flame");
    image_ = &object.add_component<eng::Image>();
    return object.add_component<T>();
  }
  int shown_index(const game::flame_frames::Sprites& list) const {
    for (size_t i = 0; i < list.size(); ++i)
      if (image_->sprite == list[i]) return static_cast<int>(i);
    return -1;
  }
  game::flame_frames::Sprites frames_, night_;
  eng::Image* image_ = nullptr;
};

TEST_F(FlameTest, ElapsedFlameHoldsEachSpriteForTwoTenths) {
  auto& fire = make<game::c_bg_fire>();
  fire.sprites = {frames_[0], frames_[1]};
  const double dt = 1.0 / 60;
  std::vector<int> seen;
  for (int f = 0; f < 30; ++f) {
    frame(dt);
    seen.push_back(shown_index(frames_));
  }
  EXPECT_TRUE(fire.isActive);
  // Frame k (1-based) has k/60 s: sprite 0 from 0.1 s, sprite 1 from 0.2 s.
  EXPECT_EQ(seen[4], -1);
  EXPECT_EQ(seen[6], 0);
  EXPECT_EQ(seen[11], 1);
  // 0.4 s is reached in frame 24 (floats sum a little short in frame 24 or 25): back to 0.
  EXPECT_EQ(seen[26], 0);
  EXPECT_LT(fire.timeElapsed, 0.12f);
}

TEST_F(FlameTest, BurnerCyclesItsSpritesOneStepPerTenth) {
  auto& burner = make<game::salmon_gas_burner2>();
  burner.Sprites = {frames_[0], frames_[1], frames_[2]};
  std::vector<int> seen;
  for (int f = 0; f < 4; ++f) {
    frames(7);  // 7/60 s > 0.1 s: one step
    seen.push_back(shown_index(frames_));
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(FlameTest, FireRoutineStopsOnItsFrameAndRestartsAtZero) {
  auto& fire = make<game::ResultFire>();
  fire.sprites = frames_;
  frame();  // its first frame starts the cycle
  EXPECT_EQ(shown_index(frames_), 0);
  frames(13);  // 0.216 s: frame 2
  EXPECT_EQ(shown_index(frames_), 2);
  fire.StopFireAnimation();
  frames(30);
  EXPECT_EQ(shown_index(frames_), 2);
  fire.StartFireAnimation();
  EXPECT_EQ(shown_index(frames_), 0);
  // A second start keeps one cycle: the frames still step once per 0.1 s.
  fire.StartFireAnimation();
  frames(7);
  EXPECT_EQ(shown_index(frames_), 1);
  frames(36);  // one full 0.6 s cycle later
  EXPECT_EQ(shown_index(frames_), 1);
}

TEST_F(FlameTest, NightSpritesFromTheNextCycle) {
  auto& fire = make<game::w_c_fire_pit2>();
  fire.sprites = frames_;
  fire.spritesnight = night_;
  frame();
  fire.StartFireAnimation();
  frames(7);
  EXPECT_EQ(shown_index(frames_), 1);
  fire.isNight = true;
  frames(7);
  EXPECT_EQ(shown_index(frames_), 2);  // the day cycle goes on
  frames(24);
  EXPECT_EQ(shown_index(night_), 0);
}

}  // namespace
}  // namespace areac
