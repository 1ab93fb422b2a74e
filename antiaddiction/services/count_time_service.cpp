// The countdown: the play window, the once-a-second accounting and its warnings.
#include "antiaddiction/services/count_time_service.h"

#include <cmath>
#include <string>

#include "antiaddiction/core/anti_addiction_platform.h"
#include "antiaddiction/core/kit_log.h"
#include "antiaddiction/utils/timer.h"

namespace game {

namespace {

// Turns a login's server time into a budget of milliseconds and counts device time against it
// until the deny notice. `start` sets the budget and clears the count, `initTimer` registers the
// timer, and `tick` compares the two before `account` adds the time since `lastTicks`. Pausing
// drops the timer but keeps budget and count for the resume; stopping clears the count.
constexpr double kTimerDuration = 7200;
constexpr double kTickInterval = 1.0;
constexpr int64_t kDaySeconds = 86400;
// Server times beyond this (about the year 5000) are refused as nonsense, so no product below
// can overflow.
constexpr int64_t kLatestServerSeconds = 100'000'000'000;

int64_t floor_div(int64_t a, int64_t b) {
  // Integer division truncates toward zero, so one is taken off when a remainder is left and the
  // signs differ: -1 by 86400 gives -1, not 0.
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

}  // namespace

int64_t CountTimeService::grantedMilliseconds(int64_t serverSeconds) {
  if (serverSeconds < 0 || serverSeconds > kLatestServerSeconds) return 0;
  // For 45000 (12:30 UTC, 20:30 in the zone) the day is 0 and midnight is -28800, so the window
  // runs from 43200000 to 46800000 ms and 1800001 ms are granted. At the closing second itself 1
  // ms is left, which `start` still accepts.
  const int64_t day = floor_div(serverSeconds + kZoneOffsetSeconds, kDaySeconds);
  const int64_t midnight = day * kDaySeconds - kZoneOffsetSeconds;  // UTC seconds
  const int64_t opening = (midnight + kWindowOpenSeconds) * 1000;
  const int64_t closing = (midnight + kWindowCloseSeconds) * 1000;
  const int64_t t = serverSeconds * 1000;
  return opening <= t && t <= closing ? closing - t + 1 : 0;
}

int64_t CountTimeService::deviceNow() const {
  return engine_.clock().now_ms();
}

void CountTimeService::account() {
  const int64_t now = deviceNow();
  if (now > lastTicks) timeTicks += now - lastTicks;
  // The stamp moves even when the clock went back, so counting goes on from the new time instead
  // of waiting for the clock to catch up.
  lastTicks = now;
}

int CountTimeService::secondsLeft() const {
  const float seconds = static_cast<float>(timeLeftMilliseconds - timeTicks) / 1000.0f;
  return static_cast<int>(std::nearbyint(seconds));
}

void CountTimeService::start(int64_t serverSeconds) {
  timeLeftMilliseconds = grantedMilliseconds(serverSeconds);
  if (timeLeftMilliseconds < 1) {
    AntiAddictionPlatform::dismissCountTimePop(engine_);
    AntiAddictionPlatform::showDenyPopup(engine_);
    stop();
    return;
  }
  timeTicks = 0;
  lastTicks = deviceNow();
  initTimer();
}

void CountTimeService::initTimer() {
  countPop10m = false;
  countPop1m = false;
  // A `start` during a running countdown keeps its timer and only renews the budget and count.
  if (!timer_) {
    timer_ = Timer::Register(
        engine_, kTimerDuration, {}, [this] { tick(); }, true, true, kTickInterval);
  }
  timerStatus = e_TimerStatus::Start;
  AntiAddictionPlatform::showCountTimePop(engine_, secondsLeft());
  account();
}

void CountTimeService::tick() {
  const int seconds = secondsLeft();
  if (timeTicks >= timeLeftMilliseconds) {
    countPop10m = false;
    countPop1m = false;
    AntiAddictionPlatform::updateCountDownTips(engine_, 0);
    AntiAddictionPlatform::dismissCountTimePop(engine_);
    AntiAddictionPlatform::showDenyPopup(engine_);
    stop();
    return;
  }
  const int64_t rest = timeLeftMilliseconds - timeTicks;
  // The tighter limit is tested first: with 45000 ms left only the one-minute warning is chosen,
  // even if the ten-minute one was never shown.
  bool* shown = rest <= 60'000 ? &countPop1m : rest <= 600'000 ? &countPop10m : nullptr;
  if (shown) {
    if (!*shown) {
      kit_debug(engine_.log(), "CountTimeService : 还剩 " + std::to_string(seconds) + "秒");
      AntiAddictionPlatform::showCountTimePop(engine_, seconds);
      *shown = true;
    }
    AntiAddictionPlatform::updateCountDownTips(engine_, seconds);
  }
  // Accounting comes last, so the checks above work with the time counted up to the previous
  // accounting.
  account();
}

void CountTimeService::endTimer() {
  if (!timer_) return;
  try {
    timer_->Cancel();
  } catch (const std::exception& e) {
    engine_.log().error(kit_line(std::string("the countdown timer did not stop: ") + e.what()));
  }
  // This is reached after a failed cancel too; a timer left here would keep `initTimer` from
  // registering a new one.
  timer_.reset();
}

void CountTimeService::stop() {
  endTimer();
  timerStatus = e_TimerStatus::Stop;
  timeTicks = 0;
  countPop10m = false;
  countPop1m = false;
}

void CountTimeService::onPause() {
  if (timerStatus != e_TimerStatus::Start) return;
  // `onResume` accounts from this stamp, which is how the time away gets counted.
  lastTicks = deviceNow();
  timerStatus = e_TimerStatus::Paused;
  endTimer();
}

void CountTimeService::onResume() {
  if (timerStatus != e_TimerStatus::Paused) return;
  account();  // time spent away counts as played
  timerStatus = e_TimerStatus::Start;
  initTimer();
}

}  // namespace game
