// Frame time (scaled and unscaled, with a global time scale) and the wall clock.
#pragma once

#include <cstdint>
#include <string>

namespace eng {

// Nominal frame rate; some fades count frames at this rate.
inline constexpr double kNominalFrameRate = 60.0;
inline constexpr double kDefaultFrameTime = 1.0 / kNominalFrameRate;

class Time {
 public:
  double delta_time() const { return delta_ * scale_; }
  double unscaled_delta_time() const { return delta_; }
  // Scaled time since the first frame; stands still while the time scale is 0.
  double time() const { return time_; }
  double unscaled_time() const { return unscaled_time_; }
  double time_scale() const { return scale_; }
  void set_time_scale(double scale) { scale_ = scale < 0 ? 0 : scale; }
  uint64_t frame_count() const { return frame_; }

  // Engine use: opens frame `frame_count() + 1` with the given unscaled frame time.
  void begin_frame(double dt);

 private:
  double delta_ = 0;
  double scale_ = 1;
  double time_ = 0;
  double unscaled_time_ = 0;
  uint64_t frame_ = 0;
};

// A local calendar reading: month 1 to 12, day 1 to 31, weekday 0 (Sunday) to 6.
struct LocalDateTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  int weekday = 4;  // 1970-01-01 was a Thursday
  int millisecond = 0;
};

// Wall clock for date-time readings. System time by default; tests set it by hand, or let it
// follow the unscaled frame time of the stepped clock.
class WallClock {
 public:
  int64_t now_ms() const;
  // Local time of `now_ms()` in the process time zone: the TZ setting as it stands at the call
  // (a change of TZ takes effect on the next reading).
  LocalDateTime local_now() const;
  static LocalDateTime to_local(int64_t epoch_ms);

  // Switches to a hand-set reading (milliseconds since 1970-01-01 UTC).
  void set_manual(int64_t epoch_ms);
  // Moves a hand-set reading; no effect on the system clock.
  void advance_ms(int64_t ms) { manual_ms_ += ms; }
  void use_system() { manual_ = false; }
  bool manual() const { return manual_; }
  // Engine use: a manual clock moves with the unscaled frame time when asked to.
  void on_frame(double unscaled_dt);
  void set_follow_frames(bool on) { follow_frames_ = on; }

 private:
  bool manual_ = false;
  bool follow_frames_ = false;
  int64_t manual_ms_ = 0;
  double carry_ms_ = 0;
};

}  // namespace eng
