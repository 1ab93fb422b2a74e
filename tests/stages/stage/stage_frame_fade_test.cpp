// The full-screen overlay's fade to dark and back: about 15 frames each way at 0.07 per frame,
// the first action at full dark, the second when clear, then the overlay switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "frontend/ui/my_fade.h"
#include "stages/stage/stage_frame.h"
#include "tests/support/engine_fixture.h"

namespace {

class OverlayFadeTest : public testsupport::EngineTest {
 protected:
  OverlayFadeTest() {
    auto& holder = engine.create_object("MyFade");
    image = &holder.add_component<eng::Image>();
    image->color = {0, 0, 0, 0};
    overlay = &holder.add_component<game::myFade>();
    holder.set_active(false);
  }
  // Frames until `done` holds (at most 100).
  int frames_until(const std::function<bool()>& done) {
    int n = 0;
    while (!done() && n < 100) {
      frame();
      ++n;
    }
    return n;
  }

  eng::Image* image = nullptr;
  game::myFade* overlay = nullptr;
  std::vector<std::string> steps;
};

TEST_F(OverlayFadeTest, DarkensRunsTheActionsInTurnAndSwitchesOff) {
  game::StageFrame::fade(
      overlay, [this] { steps.push_back("dark " + std::to_string(image->color.a > 0.9f)); },
      [this] { steps.push_back("clear " + std::to_string(image->color.a < 0.1f)); });
  EXPECT_TRUE(overlay->object().active_self());
  const int to_dark = frames_until([this] { return !steps.empty(); });
  EXPECT_GE(to_dark, 15);
  EXPECT_LE(to_dark, 17);
  EXPECT_EQ(steps, (std::vector<std::string>{"dark 1"}));
  const int to_clear = frames_until([this] { return steps.size() == 2; });
  EXPECT_GE(to_clear, 14);
  EXPECT_LE(to_clear, 17);
  EXPECT_EQ(steps, (std::vector<std::string>{"dark 1", "clear 1"}));
  EXPECT_FALSE(overlay->object().active_self());
  EXPECT_TRUE(overlay->ismyFadeEnd);
  EXPECT_FALSE(overlay->fadechain);
}

TEST_F(OverlayFadeTest, WithoutAnOverlayNeitherActionRuns) {
  game::StageFrame::fade(
      nullptr, [this] { steps.push_back("dark"); }, [this] { steps.push_back("clear"); });
  engine.advance(1.0);
  EXPECT_TRUE(steps.empty());
}

}  // namespace
