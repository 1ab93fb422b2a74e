// `CountTimeService`: the play-time countdown of a minor in the play window. The window is
// 20:00 to 21:00 China Standard Time (UTC+8) on that zone's date of the login's server time;
// played time is counted on the device clock once a second (in real time, so it runs on while
// the game's time scale is 0), with warnings ten minutes and one minute before the end and the
// deny notice at the end. One per engine; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/engine.h"

namespace game {

class Timer;

enum class e_TimerStatus { Stop = 0, Start = 1, Paused = 2 };

class CountTimeService : public eng::EngineService {
 public:
  static constexpr int64_t kZoneOffsetSeconds = 8 * 3600;
  static constexpr int64_t kWindowOpenSeconds = 20 * 3600;  // zone-local time of day
  static constexpr int64_t kWindowCloseSeconds = 21 * 3600;

  explicit CountTimeService(eng::Engine& engine) : engine_(engine) {}
  static CountTimeService& of(eng::Engine& engine) { return engine.service<CountTimeService>(); }

  static void start(eng::Engine& engine, int64_t serverSeconds) { of(engine).start(serverSeconds); }
  static void stop(eng::Engine& engine) { of(engine).stop(); }
  static void onPause(eng::Engine& engine) { of(engine).onPause(); }
  static void onResume(eng::Engine& engine) { of(engine).onResume(); }

  // The play time granted at `serverSeconds` (seconds since 1970-01-01 UTC): closing − t + 1 ms
  // inside the window, else 0.
  static int64_t grantedMilliseconds(int64_t serverSeconds);

  void start(int64_t serverSeconds);
  void stop();
  void onPause();
  void onResume();

  e_TimerStatus timerStatus = e_TimerStatus::Stop;
  int64_t timeLeftMilliseconds = 0;
  int64_t timeTicks = 0;
  int64_t lastTicks = 0;
  bool countPop10m = false;
  bool countPop1m = false;
  bool hasTimer() const { return static_cast<bool>(timer_); }

 private:
  void initTimer();
  void tick();
  void endTimer();
  // The seconds left, in single precision, rounded to the nearest whole number (halves to even).
  int secondsLeft() const;
  // Adds the device time since the last accounting; a clock set back adds nothing.
  void account();
  int64_t deviceNow() const;

  eng::Engine& engine_;
  std::shared_ptr<Timer> timer_;
};

}  // namespace game
