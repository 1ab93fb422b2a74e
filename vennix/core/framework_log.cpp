// The framework log's attached engine logs.
#include "vennix/core/framework_log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <string>
#include <vector>

namespace vennix {

namespace {
// Keeps one mutex and one list of engine logs, both made on first use; a Link adds its log and
// later removes it, and write picks the last one under the same lock.
std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::vector<eng::Log*>& attached() {
  static std::vector<eng::Log*> logs;
  return logs;
}
}  // namespace

void FrameworkLog::write(eng::LogLevel level, std::string_view text) {
  // Held through the write so that a log cannot be detached meanwhile; the log must therefore not
  // call back into FrameworkLog.
  std::lock_guard<std::mutex> guard(lock());
  if (attached().empty()) {
    std::clog << eng::to_string(level) << ": " << text << "\n";
    return;
  }
  attached().back()->write(level, text);
}

FrameworkLog::Link::Link(eng::Engine& engine) : log_(engine.log()) {
  std::lock_guard<std::mutex> guard(lock());
  attached().push_back(&log_);
}

FrameworkLog::Link::~Link() {
  std::lock_guard<std::mutex> guard(lock());
  auto& logs = attached();
  // Removes by address, since links may end in any order.
  logs.erase(std::remove(logs.begin(), logs.end(), &log_), logs.end());
}

}  // namespace vennix
