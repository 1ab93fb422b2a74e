// Frame time and wall clock.
#include "engine/core/time.h"

#include <chrono>
#include <ctime>

namespace eng {

void Time::begin_frame(double dt) {
  ++frame_;
  delta_ = dt < 0 ? 0 : dt;
  time_ += delta_ * scale_;
  unscaled_time_ += delta_;
}

int64_t WallClock::now_ms() const {
  if (manual_) return manual_ms_;
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

LocalDateTime WallClock::to_local(int64_t epoch_ms) {
  // Floor division, so readings before 1970 fall in the right second.
  int64_t ms = epoch_ms % 1000;
  if (ms < 0) ms += 1000;
  std::time_t seconds = static_cast<std::time_t>((epoch_ms - ms) / 1000);
  // localtime_r need not re-read TZ on its own: without this a changed TZ would be ignored.
  tzset();
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
          tm.tm_min,         tm.tm_sec,     tm.tm_wday, static_cast<int>(ms)};
}

LocalDateTime WallClock::local_now() const { return to_local(now_ms()); }

void WallClock::set_manual(int64_t epoch_ms) {
  manual_ = true;
  manual_ms_ = epoch_ms;
  carry_ms_ = 0;
}

void WallClock::on_frame(double unscaled_dt) {
  if (!manual_ || !follow_frames_ || unscaled_dt <= 0) return;
  carry_ms_ += unscaled_dt * 1000.0;
  auto whole = static_cast<int64_t>(carry_ms_);
  manual_ms_ += whole;
  carry_ms_ -= static_cast<double>(whole);
}

}  // namespace eng
