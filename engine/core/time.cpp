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
  std::time_t seconds = static_cast<std::time_t>(epoch_ms / 1000);
  std::tm tm{};
  localtime_r(&seconds, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

LocalDateTime WallClock::local_now() const { return to_local(now_ms()); }

void WallClock::set_manual(int64_t epoch_ms) {
  manual_ = true;
  manual_ms_ = epoch_ms;
  carry_ms_ = 0;
}

void WallClock::on_frame(double unscaled_dt) {
  if (!manual_ || !follow_frames_) return;
  carry_ms_ += unscaled_dt * 1000.0;
  auto whole = static_cast<int64_t>(carry_ms_);
  manual_ms_ += whole;
  carry_ms_ -= static_cast<double>(whole);
}

}  // namespace eng
