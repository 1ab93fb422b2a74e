// Engine log: four levels, switchable, with sinks (stderr and a capture for tests).
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { kDebug, kWarning, kError, kException };

struct LogLine {
  LogLevel level;
  std::string text;
};

// One per engine instance. Thread-safe: callbacks on worker threads may log.
class Log {
 public:
  using Sink = std::function<void(const LogLine&)>;

  Log();

  void debug(std::string_view text) { write(LogLevel::kDebug, text); }
  void warning(std::string_view text) { write(LogLevel::kWarning, text); }
  void error(std::string_view text) { write(LogLevel::kError, text); }
  void exception(std::string_view text) { write(LogLevel::kException, text); }
  void write(LogLevel level, std::string_view text);

  // Switched on in debug builds and when TIVU_TEST is set; off otherwise.
  bool enabled() const { return enabled_; }
  void set_enabled(bool on) { enabled_ = on; }
  // Echo to stderr (on by default while enabled; tests may silence it).
  void set_echo(bool on) { echo_ = on; }

  // Every line written from now on is also kept for `captured()`.
  void start_capture();
  std::vector<LogLine> captured() const;
  void clear_capture();
  // True when a captured line contains `needle`.
  bool contains(std::string_view needle) const;
  int count(std::string_view needle) const;

  int add_sink(Sink sink);
  void remove_sink(int token);

 private:
  mutable std::mutex mutex_;
  // Read by worker threads that log while the main thread may switch them.
  std::atomic<bool> enabled_;
  std::atomic<bool> echo_ = true;
  bool capturing_ = false;
  std::vector<LogLine> lines_;
  std::vector<std::pair<int, Sink>> sinks_;
  int next_token_ = 1;
};

const char* to_string(LogLevel level);

}  // namespace eng
