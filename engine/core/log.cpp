// Engine log implementation.
#include "engine/core/log.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
// Turns each message into a line, keeps it while capturing, echoes it to stderr and passes it to
// the sinks. One mutex guards the captured lines, the sink list and the token counter; the enabled
// and echo switches are atomics read without it.
bool default_enabled() {
#ifndef NDEBUG
  return true;
#else
  return std::getenv("TIVU_TEST") != nullptr || std::getenv("TIVU_LOG") != nullptr;
#endif
}
}  // namespace

const char* to_string(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug: return "debug";
    case LogLevel::kWarning: return "warning";
    case LogLevel::kError: return "error";
    case LogLevel::kException: return "exception";
  }
  return "?";
}

Log::Log() : enabled_(default_enabled()) {}

void Log::write(LogLevel level, std::string_view text) {
  if (!enabled_) return;
  LogLine line{level, std::string(text)};
  std::vector<Sink> sinks;
  {
    std::lock_guard lock(mutex_);
    if (capturing_) lines_.push_back(line);
    // The sinks are copied here and called after the lock is released, so a sink may itself log or
    // remove a sink without deadlocking. One removed in between can still receive this line.
    for (auto& [token, sink] : sinks_) sinks.push_back(sink);
  }
  if (echo_) std::fprintf(stderr, "[%s] %s\n", to_string(level), line.text.c_str());
  for (auto& sink : sinks) sink(line);
}

void Log::start_capture() {
  std::lock_guard lock(mutex_);
  capturing_ = true;
}

std::vector<LogLine> Log::captured() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

void Log::clear_capture() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

bool Log::contains(std::string_view needle) const { return count(needle) > 0; }

// Counts lines, not occurrences: a line holding the needle twice adds 1, and an empty needle
// matches every line.
int Log::count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (auto& line : lines_) n += line.text.find(needle) != std::string::npos ? 1 : 0;
  return n;
}

int Log::add_sink(Sink sink) {
  std::lock_guard lock(mutex_);
  sinks_.emplace_back(next_token_, std::move(sink));
  return next_token_++;
}

void Log::remove_sink(int token) {
  std::lock_guard lock(mutex_);
  std::erase_if(sinks_, [token](auto& entry) { return entry.first == token; });
}

}  // namespace eng
