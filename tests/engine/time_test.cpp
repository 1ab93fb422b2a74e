// Frame time (scaled, unscaled, time scale, stepping helpers) and the wall clock (set by hand,
// following the stepped frames, local date-time from TZ).
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "tests/support/engine_fixture.h"

namespace {

class TimeTest : public testsupport::EngineTest {};

TEST_F(TimeTest, ScaledAndUnscaledFrameTime) {
  frame(0.1);
  EXPECT_DOUBLE_EQ(engine.time().delta_time(), 0.1);
  engine.time().set_time_scale(0.5);
  frame(0.1);
  EXPECT_DOUBLE_EQ(engine.time().delta_time(), 0.05);
  EXPECT_DOUBLE_EQ(engine.time().unscaled_delta_time(), 0.1);
  EXPECT_DOUBLE_EQ(engine.time().time(), 0.15);
  EXPECT_DOUBLE_EQ(engine.time().unscaled_time(), 0.2);
  engine.time().set_time_scale(0);
  frames(10, 0.1);
  EXPECT_DOUBLE_EQ(engine.time().time(), 0.15);  // frozen
  EXPECT_DOUBLE_EQ(engine.time().delta_time(), 0.0);
  engine.time().set_time_scale(-1);  // no running backwards
  EXPECT_EQ(engine.time().time_scale(), 0.0);
  EXPECT_EQ(engine.time().frame_count(), 12u);
}

TEST_F(TimeTest, AdvanceStepsWholeFramesUntilTheTimeHasPassed) {
  engine.advance(1.0);
  EXPECT_EQ(engine.time().frame_count(), 60u);  // the default frame time is 1/60 s
  engine.advance(0.25, 0.1);
  EXPECT_EQ(engine.time().frame_count(), 63u);
  EXPECT_NEAR(engine.time().unscaled_time(), 1.3, 1e-9);
}

TEST_F(TimeTest, WallClockSetByHandAndFollowingFrames) {
  auto& clock = engine.clock();
  EXPECT_FALSE(clock.manual());
  clock.set_manual(1'700'000'000'000);
  frames(30);
  EXPECT_EQ(clock.now_ms(), 1'700'000'000'000);  // stands still unless asked to follow
  clock.advance_ms(250);
  EXPECT_EQ(clock.now_ms(), 1'700'000'000'250);
  clock.set_follow_frames(true);
  engine.time().set_time_scale(0);  // follows real time, not game time
  frames(60);
  EXPECT_EQ(clock.now_ms(), 1'700'000'001'250);
  frames(3, 0.0005);  // fractions of a millisecond are carried, not lost
  EXPECT_EQ(clock.now_ms(), 1'700'000'001'251);
  clock.use_system();
  EXPECT_GT(clock.now_ms(), 1'700'000'000'000);
}

// Sets TZ for the test's duration and restores it after.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
  }
  ~ScopedTimeZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST_F(TimeTest, LocalDateTimeFollowsTheTimeZoneSetting) {
  // 2024-02-29 15:30:45.123 UTC, a Thursday.
  const int64_t ms = 1'709'220'645'123;
  engine.clock().set_manual(ms);
  {
    ScopedTimeZone tz("UTC0");
    eng::LocalDateTime t = engine.clock().local_now();
    EXPECT_EQ(t.year, 2024);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.day, 29);
    EXPECT_EQ(t.hour, 15);
    EXPECT_EQ(t.minute, 30);
    EXPECT_EQ(t.second, 45);
    EXPECT_EQ(t.millisecond, 123);
    EXPECT_EQ(t.weekday, 4);
  }
  {
    // Nine hours east of UTC: already the next day, a Friday. A change of TZ is seen at once.
    ScopedTimeZone tz("JST-9");
    eng::LocalDateTime t = engine.clock().local_now();
    EXPECT_EQ(t.month, 3);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.weekday, 5);
  }
  {
    ScopedTimeZone tz("UTC0");
    eng::LocalDateTime before_epoch = eng::WallClock::to_local(-1);
    EXPECT_EQ(before_epoch.year, 1969);
    EXPECT_EQ(before_epoch.second, 59);
    EXPECT_EQ(before_epoch.millisecond, 999);
  }
}

}  // namespace
