// The input blocker hides itself a fixed time after it was first shown.
#include "runtime/util/bloker.h"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"

namespace {

TEST(BlokerTest, ASecondShowDuringTheBlockDoesNotLengthenIt) {
  eng::Engine engine;
  constexpr double kDt = 0.125;
  eng::SceneObject& cover = engine.create_object("Bloker");
  cover.set_active(false);
  auto& bloker = cover.add_component<game::Bloker>();
  bloker.BlokerShow();
  engine.step_frames(3, kDt);  // 0.375 s shown
  bloker.BlokerShow();
  EXPECT_TRUE(cover.active_self());
  engine.step(kDt);  // 0.5 s after the first show
  EXPECT_FALSE(cover.active_self());
  EXPECT_EQ(bloker.addTime, 0.0f);
  // Scaled time: a frozen game keeps the blocker up.
  bloker.BlokerShow();
  engine.time().set_time_scale(0.0);
  engine.step_frames(10, kDt);
  EXPECT_TRUE(cover.active_self());
}

}  // namespace
